#!/usr/bin/env python3
"""Writes a 20 x 20 magazine project from the built-in list with two
picture words (КОТ #3, СЛОН #6) and their bitmaps, drawn here, for the
README's pictures:
    scripts/magazine-picture-project.py ROOT WORK
makes WORK/magazine.wlp, its bitmaps in WORK/img, exporting to WORK/out."""
import os, struct, sys
root, work = sys.argv[1], sys.argv[2]
os.makedirs(f'{work}/img', exist_ok=True)
os.makedirs(f'{work}/out', exist_ok=True)

def bitmap(path, w, h, grey):
    row = (w * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            c = grey(x, y)
            line += bytes((c, c, c))
        data += line + b'\0' * (row - w * 3)
    header = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54)
    header += struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, 'wb').write(header + data)

def cat(x, y):
    if (x - 80) ** 2 + (y - 115) ** 2 < 144 or (x - 126) ** 2 + (y - 115) ** 2 < 144:
        return 255
    head = (x - 103) ** 2 + (y - 125) ** 2 < 62 ** 2
    ears = 30 < y < 90 and (abs(x - 62) < (y - 30) * 0.45 or abs(x - 144) < (y - 30) * 0.45)
    return 60 if head or ears else 255

def elephant(x, y):
    if (x - 60) ** 2 + (y - 78) ** 2 < 36:
        return 255
    body = ((x - 150) / 95) ** 2 + ((y - 105) / 62) ** 2 < 1
    head = ((x - 62) / 40) ** 2 + ((y - 90) / 45) ** 2 < 1
    trunk = 22 < x < 40 and 100 < y < 190
    legs = (80 < x < 108 or 190 < x < 218) and 140 < y < 200
    return 80 if body or head or trunk or legs else 255

bitmap(f'{work}/img/КОТ.bmp', 207, 207, cat)
bitmap(f'{work}/img/СЛОН.bmp', 276, 207, elephant)
words = [l for l in open(f'{root}/vocabulary/data/voc.txt', 'rb').read().decode('cp1251').split('\r\n') if l.strip()]
lines = ['[Version]', '1.0.0.0 Wordloom scanword composer', '[Project.Name]', 'Журнальный сканворд',
         '[Author.Name]', 'Wordloom', '[Grid.Rows]', '20', '[Grid.Cols]', '20', '[Grid.Cells]'] + ['0' * 20] * 20
lines += ['[Vocabulary.Words]'] + words + ['КОТ #3', 'СЛОН #6']
lines += ['[Options.Intersection]', '5', '[Options.MaxLength]', '9', '[Options.MayChange]', '80',
          '[Options.MayUse]', '20', '50', '[Options.Replace]', '', '[Options.WordsFill]', '0', '[Options.Memory]', '0',
          '[Images.Path]', f'{work}/img', '[Images.Count]', '2', '[Images.Interval]', '5', '[Export.Count]', '1',
          '[Export.Dif]', '5', '[Export.Dir]', f'{work}/out', '[Export.FMT]', '0000', '[Export.CDR]', '10',
          '[Options.FillMode]', 'magazine']
open(f'{work}/magazine.wlp', 'wb').write(('\r\n'.join(lines) + '\r\n').encode('cp1251'))
