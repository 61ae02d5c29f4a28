#!/usr/bin/env python3
"""Prints the playing time of a standard MIDI file in seconds: the last event of any track,
with every tempo change applied. The tune's loop is exactly this long."""
import sys


def read_var(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, at


def main(path):
    data = open(path, 'rb').read()
    if data[:4] != b'MThd':
        sys.exit(f'{path}: not a MIDI file')
    division = int.from_bytes(data[12:14], 'big')
    at = 8 + int.from_bytes(data[4:8], 'big')
    tempos = [(0, 500000)]  # (tick, microseconds per quarter)
    last_tick = 0
    while at < len(data):
        size = int.from_bytes(data[at + 4:at + 8], 'big')
        end = at + 8 + size
        pos, tick, status = at + 8, 0, 0
        while pos < end:
            delta, pos = read_var(data, pos)
            tick += delta
            if data[pos] & 0x80:
                status = data[pos]
                pos += 1
            if status == 0xFF:
                kind = data[pos]
                length, pos = read_var(data, pos + 1)
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(data[pos:pos + 3], 'big')))
                pos += length
            elif status in (0xF0, 0xF7):
                length, pos = read_var(data, pos)
                pos += length
            else:
                pos += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
        last_tick = max(last_tick, tick)
        at = end
    tempos.sort(key=lambda change: change[0])  # stable: the default stays before a change at 0
    seconds, previous_tick, tempo = 0.0, 0, 500000
    for tick, new_tempo in tempos:
        if tick > last_tick:
            break
        seconds += (tick - previous_tick) * tempo / division / 1e6
        previous_tick, tempo = tick, new_tempo
    seconds += (last_tick - previous_tick) * tempo / division / 1e6
    print(f'{seconds:.6f}')


if __name__ == '__main__':
    main(sys.argv[1])
