#!/usr/bin/env python3
"""Writes the lobby fuzz targets' seeds from a real lobby server's traffic.

Starts the lobby (scripts/lobby-server.sh, ngircd) on a free port. "ann"
sends the lines the program's lobby sent as a host (lobby-lines.txt from
record_seeds); "bob" logs in as the lobby does, first with a nickname in use,
and records every byte the server sends him. Each recorded stream is an
irc_fuzz seed; each channel line with a listing marker becomes listing_fuzz
seeds (the line as received, and its fields as the target builds them).

    fuzz/record_irc_seeds.py LOBBY_LINES FOLDER   (writes FOLDER/irc/, FOLDER/listing/)
"""

import os
import socket
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "..", "scripts", "lobby-server.sh")
MARKERS = [b"&!NEWGAME!&", b"&!GAMEINFO!&", b"&!REMOVEGAME!&"]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def connect(port):
    for _ in range(100):
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=2)
        except OSError:
            time.sleep(0.05)
    sys.exit("record_irc_seeds: the lobby server did not start")


def drain(sock, seconds=0.4):
    """Everything the server sends within `seconds` of quiet."""
    data = b""
    sock.settimeout(seconds)
    while True:
        try:
            chunk = sock.recv(65536)
        except socket.timeout:
            return data
        if not chunk:
            return data
        data += chunk


def send(sock, *lines):
    for line in lines:
        sock.sendall(line + b"\r\n")


def chunk(data):
    return bytes([len(data)]) + data


def listing_seeds(stream):
    """Each listing line bob heard: as received (step 7) and rebuilt from its
    fields (steps 0..2, from "ann")."""
    seeds = []
    for line in stream.split(b"\n"):
        for step, marker in enumerate(MARKERS):
            at = line.find(marker)
            if at < 0 or len(line) > 255:
                continue
            fields = line[at:].rstrip(b"\r").split(b"~")
            if len(fields) != 4:
                continue
            seeds.append(bytes([7]) + chunk(line + b"\n"))
            seeds.append(bytes([step, 0]) + chunk(fields[1]) + chunk(fields[2]))
    return seeds


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ann_lines = open(sys.argv[1], "rb").read().splitlines()
    folder = sys.argv[2]
    port = free_port()
    server = subprocess.Popen(["bash", SERVER, str(port)], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        ann = connect(port)
        login = [line for line in ann_lines if not line.startswith(b"PRIVMSG")]
        send(ann, *login)
        drain(ann)
        bob = connect(port)
        send(bob, b"PASS letmedealz", b"user bob bob.127.0.0.1 127.0.0.1 bob", b"NICK ann")
        streams = [drain(bob)]
        send(bob, b"NICK ann_1", b"JOIN #trumbello QZX4821")
        streams.append(drain(bob))
        chat = [line for line in ann_lines if line.startswith(b"PRIVMSG")]
        for at in range(0, len(chat), 4):
            send(ann, *chat[at:at + 4])
            streams.append(drain(bob))
        send(ann, b"TOPIC #trumbello :Tables tonight", b"PART #trumbello", b"JOIN #trumbello QZX4821")
        send(bob, b"WHOIS ann", b"PRIVMSG ann :\x01ACTION waves\x01", b"NOTICE #trumbello :hi")
        streams.append(drain(bob) + drain(ann))
        send(bob, b"QUIT :bye")
        streams.append(drain(bob))
    finally:
        server.terminate()
        server.wait()
    # A server's keep-alive and a kick come after minutes or from an operator:
    # written as the lobby server words them.
    streams.append(b":ann_1!~bob@127.0.0.1 KICK #trumbello ann :behave\r\n"
                   b"PING :lobby.trumbello.invalid\r\n"
                   b"ERROR :Closing connection\r\n")
    os.makedirs(os.path.join(folder, "irc"), exist_ok=True)
    os.makedirs(os.path.join(folder, "listing"), exist_ok=True)
    for n, stream in enumerate(streams):
        with open(os.path.join(folder, "irc", "seed-%d" % n), "wb") as seed:
            seed.write(stream)
    for n, seed_bytes in enumerate(listing_seeds(b"".join(streams))):
        with open(os.path.join(folder, "listing", "seed-%d" % n), "wb") as seed:
            seed.write(seed_bytes)
    print("irc %d seeds, listing %d seeds" % (len(streams), len(listing_seeds(b"".join(streams)))))


if __name__ == "__main__":
    main()
