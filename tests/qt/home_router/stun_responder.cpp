// A STUN responder for the router test bed: answers every Binding Request on
// ADDRESS:PORT from the same socket with the request's source address, as
// MAPPED-ADDRESS and XOR-MAPPED-ADDRESS. The router's miniupnpd asks it for
// its public address.
//   stun_responder ADDRESS PORT

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint16_t kBindingRequest = 0x0001;
constexpr std::uint16_t kBindingSuccess = 0x0101;
constexpr std::uint16_t kMappedAddress = 0x0001;
constexpr std::uint16_t kXorMappedAddress = 0x0020;
constexpr std::uint32_t kMagicCookie = 0x2112A442;
constexpr std::size_t kHeaderBytes = 20;

// Writes the high byte first, as network order requires, whatever the machine's own order; byte
// writes also need no alignment. 0x0101 becomes 01 01 and 0x2112 becomes 21 12.
void Put16(unsigned char* at, std::uint16_t value) {
    at[0] = static_cast<unsigned char>(value >> 8U);
    at[1] = static_cast<unsigned char>(value);
}

void Put32(unsigned char* at, std::uint32_t value) {
    Put16(at, static_cast<std::uint16_t>(value >> 16U));
    Put16(at + 2, static_cast<std::uint16_t>(value));
}

// One IPv4 address attribute (type, length 8, family 1, port, address).
unsigned char* PutAddress(unsigned char* at, std::uint16_t type, std::uint16_t port,
                          std::uint32_t address) {
    Put16(at, type);
    Put16(at + 2, 8);
    at[4] = 0;
    at[5] = 1;
    Put16(at + 6, port);
    Put32(at + 8, address);
    // Returns the end of the 12 bytes written (4 of attribute header, 8 of value), where the next
    // attribute starts.
    return at + 12;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stun_responder ADDRESS PORT\n");
        return 2;
    }
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in self{};
    self.sin_family = AF_INET;
    self.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[2])));
    if (s < 0 || inet_pton(AF_INET, argv[1], &self.sin_addr) != 1 ||
        bind(s, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0) {
        std::perror("stun_responder");
        return 1;
    }
    std::printf("STUN responder on %s:%s\n", argv[1], argv[2]);
    // The loop below never ends, so without the flush this line could stay buffered when the
    // output is a pipe or file.
    std::fflush(stdout);
    std::array<unsigned char, 2048> request{};
    for (;;) {
        sockaddr_in peer{};
        // recvfrom overwrites the size, so it is set afresh for each datagram.
        socklen_t peerSize = sizeof peer;
        const ssize_t got = recvfrom(s, request.data(), request.size(), 0,
                                     reinterpret_cast<sockaddr*>(&peer), &peerSize);
        // The length is tested first: a failed receive gives -1, and after a short datagram the
        // buffer may still hold an earlier request's header. The signed cast keeps -1 below 20.
        if (got < static_cast<ssize_t>(kHeaderBytes) ||
            ((request[0] << 8U) | request[1]) != kBindingRequest) {
            continue;
        }
        const std::uint16_t port = ntohs(peer.sin_port);
        const std::uint32_t address = ntohl(peer.sin_addr.s_addr);
        std::array<unsigned char, kHeaderBytes + 24> answer{};
        Put16(answer.data(), kBindingSuccess);
        // The length leaves out the header: two attributes of 12 bytes make 24, in an answer of 44
        // bytes.
        Put16(answer.data() + 2, 24);
        std::memcpy(answer.data() + 4, request.data() + 4, 16);  // cookie and transaction
        unsigned char* at = PutAddress(answer.data() + kHeaderBytes, kMappedAddress, port, address);
        // The port is XORed with the cookie's upper half, the address with all of it, both in host
        // order before Put16 and Put32 swap them out. Port 7020 (0x1B6C) is sent as 0x3A7E.
        PutAddress(at, kXorMappedAddress, static_cast<std::uint16_t>(port ^ (kMagicCookie >> 16U)),
                   address ^ kMagicCookie);
        sendto(s, answer.data(), answer.size(), 0, reinterpret_cast<const sockaddr*>(&peer),
               peerSize);
    }
}
