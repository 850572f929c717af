#!/usr/bin/env python3
"""Writes projects that rename the members of wide_100k.json, beside it.

usage: make_edit_projects.py DOCUMENT_DIR [COUNT ...]
  edits_COUNT.jvproject   the sample wide_100k.json with COUNT edits, one name a
                          member, from its first member on (default counts: 0 and 100000)
"""
import json
import os
import sys

folder = sys.argv[1]
counts = [int(count) for count in sys.argv[2:]] or [0, 100000]
with open(os.path.join(folder, "wide_100k.json"), encoding="utf-8") as document:
    keys = list(json.load(document))
for count in counts:
    edits = {"/" + key.replace("~", "~0").replace("/", "~1"): {"name": "renamed_%d" % i}
             for i, key in enumerate(keys[:count])}
    project = {"version": 1, "sample": {"path": "wide_100k.json"}, "root": "", "allItems": False,
               "code": {"autosynthesize": False, "declareIvars": False, "nullSafe": False},
               "step": "code", "edits": dict(sorted(edits.items()))}
    with open(os.path.join(folder, "edits_%d.jvproject" % count), "w", encoding="utf-8") as out:
        json.dump(project, out, indent=2)
        out.write("\n")
