#!/usr/bin/env python3
"""Writes documents whose top object yields many classes.

usage: make_class_documents.py OUTDIR
  classes_10k.json   a root with 9,999 object members and 1 array of objects: 10,000 classes
  deep_100k.json     objects nested 100,000 deep: 100,001 classes
  deep_10k.json      objects nested 10,000 deep: 10,001 classes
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
