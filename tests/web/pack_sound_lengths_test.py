#!/usr/bin/env python3
"""The browser's packed sounds keep their length to the sample (tools/web/pack.py): each WAV of a
sounds folder packed as Ogg Vorbis, music at half its sample rate, lasts exactly as long as the WAV,
so a sound's end event comes at the same game time in the browser as on the desktop.
Usage: pack_sound_lengths_test.py SOUNDS_FOLDER..."""
import fractions
import os
import struct
import sys
import tempfile
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'web'))
import pack  # noqa: E402


def ogg_length(path):
    """An Ogg Vorbis file's length in seconds as a fraction: its last page's granule position over
    the sample rate of its identification header (as platform::wavLengthMs reads it)."""
    data = open(path, 'rb').read()
    assert data[:4] == b'OggS' and data[28:35] == b'\x01vorbis', path
    rate = struct.unpack_from('<I', data, 40)[0]
    last = data.rfind(b'OggS')
    granule = struct.unpack_from('<Q', data, last + 6)[0]
    return fractions.Fraction(granule, rate), rate


def main():
    failures, checked, halved = [], 0, 0
    with tempfile.TemporaryDirectory() as cache:
        for folder in sys.argv[1:]:
            for name in sorted(os.listdir(folder)):
                if not name.endswith('.wav'):
                    continue
                wav = os.path.join(folder, name)
                with wave.open(wav) as w:
                    want, wav_rate = fractions.Fraction(w.getnframes(), w.getframerate()), w.getframerate()
                got, rate = ogg_length(pack.to_ogg(wav, cache))
                checked += 1
                halved += rate * 2 == wav_rate
                if got != want:
                    failures.append('%s: %s s packed, %s s as WAV' % (wav, float(got), float(want)))
    for f in failures:
        print('FAIL ' + f)
    print('%d sounds checked, %d of them packed at half rate' % (checked, halved))
    if not checked or not halved:
        print('FAIL: no sound, or no music at half rate, among them')
        failures.append('none')
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
