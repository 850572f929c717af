#!/usr/bin/env python3
"""Writes documents whose top object yields many classes.

usage: make_class_documents.py OUTDIR
  classes_10k.json   a root with 9,999 object members and 1 array of objects: 10,000 classes
  deep_100k.json     objects nested 100,000 deep: 100,001 classes
  deep_10k.json      objects nested 10,000 deep: 10,001 classes
  hostile_100k.json  a root with 100,000 members, a third of them hazards (keywords, big
                     ids, keys that are no names, repeated keys): the hazard check's worst case
"""
import os
import sys

out = sys.argv[1] if len(sys.argv) > 1 else "."
os.makedirs(out, exist_ok=True)

members = ['"m%d":{"id":%d,"name":"n%d","ok":true,"v":1.5}' % (i, i, i) for i in range(9999)]
members.append('"items":[{"x":1,"y":"z"}]')
with open(os.path.join(out, "classes_10k.json"), "w") as f:
    f.write("{" + ",".join(members) + "}")

for name, depth in (("deep_100k.json", 100000), ("deep_10k.json", 10000)):
    with open(os.path.join(out, name), "w") as f:
        f.write('{"a":' * depth + '{"leaf":1}' + "}" * depth)

hostile = []
for i in range(100000):
    kind = i % 6
    if kind == 0:
        hostile.append('"for":%d' % i)
    elif kind == 1:
        hostile.append('"id%d":%d' % (i, 505874924095815681 + i))
    elif kind == 2:
        hostile.append('"user-%d":"x"' % i)
    else:
        hostile.append('"m%d":{"a":%d}' % (i, i) if kind == 3 else '"s%d":"v"' % i)
with open(os.path.join(out, "hostile_100k.json"), "w") as f:
    f.write("{" + ",".join(hostile) + "}")
