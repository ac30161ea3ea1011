#!/usr/bin/env python3
"""Writes a file pack for the browser build (format: platform/web_pack.h).

pack.py OUT ROOT PATH... packs every file under ROOT/PATH (a folder, recursively, or a file) with
its path relative to ROOT, leaving out the build system's own files and the desktop's libraries.
With --ogg-cache DIR, WAV sounds are packed as Ogg Vorbis made by sox (cached in DIR by content),
music at half its sample rate (MUSIC_SECONDS below).
"""
import argparse
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys
import wave

SKIP_DIRS = {'CMakeFiles'}
SKIP_NAMES = {'Makefile', 'CMakeLists.txt'}
SKIP_EXTS = {'.cmake', '.so', '.o', '.d', '.marks', '.ts', '.tmp'}


def files_under(root, rel):
    top = os.path.join(root, rel)
    if os.path.isfile(top):
        yield rel
        return
    for d, dirs, names in os.walk(top):
        dirs[:] = sorted(x for x in dirs if x not in SKIP_DIRS)
        for n in sorted(names):
            if n in SKIP_NAMES or os.path.splitext(n)[1] in SKIP_EXTS:
                continue
            yield os.path.relpath(os.path.join(d, n), root)


# Music (a sound of at least this long) is packed at half the sample rate when that keeps its
# length to the sample: its end event comes at the same game time, and the shell's four songs
# weigh about 0.47 MB less (their sound above 11 kHz lies 21 dB or more below the rest).
MUSIC_SECONDS = 10


def half_rate(wav):
    try:
        with wave.open(wav) as w:
            rate, frames = w.getframerate(), w.getnframes()
    except (wave.Error, EOFError):
        return None
    return rate // 2 if frames >= MUSIC_SECONDS * rate and rate % 2 == 0 and frames % 2 == 0 else None


def to_ogg(wav, cache):
    with open(wav, 'rb') as f:
        data = f.read()
    rate = half_rate(wav)
    key = hashlib.sha1(data + (b'rate %d' % rate if rate else b'')).hexdigest()
    out = os.path.join(cache, key + '.ogg')
    if not os.path.exists(out):
        tmp = out + '.part.ogg'
        subprocess.run(['sox', wav, '-C', '3', tmp] + (['rate', str(rate)] if rate else []), check=True)
        os.replace(tmp, out)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--ogg-cache')
    ap.add_argument('out')
    ap.add_argument('root')
    ap.add_argument('paths', nargs='+')
    a = ap.parse_args()
    entries = []  # (name in the pack, file to read)
    for rel in a.paths:
        if not os.path.exists(os.path.join(a.root, rel)):
            sys.exit('pack.py: %s is missing under %s' % (rel, a.root))
        for f in files_under(a.root, rel):
            entries.append([f, os.path.join(a.root, f)])
    if a.ogg_cache:
        os.makedirs(a.ogg_cache, exist_ok=True)
        wavs = [e for e in entries if e[0].endswith('.wav')]
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            for e, ogg in zip(wavs, pool.map(lambda e: to_ogg(e[1], a.ogg_cache), wavs)):
                e[0], e[1] = e[0][:-4] + '.ogg', ogg
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    tmp = a.out + '.tmp'
    with open(tmp, 'wb') as out:
        out.write(b'CUPCAKE-PACK 1\n%d\n' % len(entries))
        for name, path in entries:
            out.write(b'%d %s\n' % (os.path.getsize(path), name.encode()))
        for _, path in entries:
            with open(path, 'rb') as f:
                shutil.copyfileobj(f, out)
    os.replace(tmp, a.out)


if __name__ == '__main__':
    main()
