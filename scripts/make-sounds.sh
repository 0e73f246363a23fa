#!/usr/bin/env bash
# Remakes the table's sound files in share/sounds: spoken table sounds from
# espeak-ng, the doorbell, ring and pop synthesised by sox. Every file is mono,
# 22050 Hz, 16-bit PCM, written without dither so that a rerun gives the same files.
set -euo pipefail
cd "$(dirname "$0")/../share/sounds"

format=(-c 1 -r 22050 -b 16 -e signed-integer)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

speak() {  # speak FILE TEXT
    espeak-ng -v en-us -s 150 -w "$work/speech.wav" "$2"
    sox -D "$work/speech.wav" "${format[@]}" "$1" norm -3 silence 1 0.01 0.5% reverse \
        silence 1 0.01 0.5% reverse
}

speak NICEHAND.WAV "Nice Hand!"
speak NICENIL.WAV "Nice Nil!"
speak NICESET.WAV "Nice Set"
speak OHNO.WAV "Oh No!"
speak THANKU.WAV "Thank You"
speak WAKEUP.WAV "Wake up!"

# Ding-dong: a high bell tone falling to a lower one, each fading out.
sox -D -n "${format[@]}" "$work/ding.wav" synth 0.7 sine 660 sine 1320 remix - fade q 0.01 0.7 0.6
sox -D -n "${format[@]}" "$work/dong.wav" synth 1.0 sine 523 sine 1046 remix - fade q 0.01 1.0 0.9
sox -D "$work/ding.wav" "$work/dong.wav" "${format[@]}" Doorbell.WAV norm -3

# A telephone ring: two short bursts of a warbling 440/480 Hz pair.
sox -D -n "${format[@]}" "$work/burst.wav" synth 0.4 sine 440 sine 480 remix - \
    tremolo 20 90 fade q 0.02 0.4 0.05
sox -D -n "${format[@]}" "$work/gap.wav" trim 0 0.2
sox -D "$work/burst.wav" "$work/gap.wav" "$work/burst.wav" "${format[@]}" Ringout.WAV norm -3

# A short pop: a quick downward sine sweep with a sharp decay.
sox -D -n "${format[@]}" Pop.WAV synth 0.08 sine 900-200 fade q 0.002 0.08 0.07 norm -3
