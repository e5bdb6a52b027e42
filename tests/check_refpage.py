#!/usr/bin/env python3
"""Checks the reference page for the host's browser against the class.

usage: check_refpage.py QURVEL_MAXREF_XML REFERENCE_MD

The page must be well-formed XML in the host's form (a c74object named qurvel with digest,
description, metadatalist, inletlist, outletlist, objarglist, methodlist, attributelist and
misc), and name every message a patcher can send and every attribute of the class, each once,
and nothing else. The class's names are read from docs/reference.md, whose tables are made
from the class as registered by other code (and checked against it by their own test).
"""
import re
import sys
import xml.etree.ElementTree as ET


def fail(text):
    print(f"FAIL: refpage: {text}")
    sys.exit(1)


def reference_names(path):
    messages, attributes, section = [], [], None
    for line in open(path, encoding="utf-8"):
        if line.startswith("## "):
            section = line[3:].strip()
        elif line.startswith("### Added by the host"):
            section = "host"
        m = re.match(r"\| `([^`]+)` \|", line)
        if not m:
            continue
        if section == "Messages":
            messages.append(m.group(1))
        elif section == "Attributes":
            attributes.append(m.group(1))
    return messages, attributes


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    try:
        root = ET.parse(sys.argv[1]).getroot()
    except (OSError, ET.ParseError) as e:
        fail(f"not well-formed: {e}")
    if root.tag != "c74object" or root.get("name") != "qurvel":
        fail(f"root is <{root.tag} name={root.get('name')!r}>, not <c74object name='qurvel'>")
    for attr in ("module", "category"):
        if not root.get(attr):
            fail(f"c74object has no {attr}")
    for tag in ("digest", "description", "metadatalist", "inletlist", "outletlist",
                "objarglist", "methodlist", "attributelist", "misc"):
        if root.find(tag) is None:
            fail(f"no <{tag}>")
    for port in root.find("inletlist").findall("inlet") + root.find("outletlist").findall("outlet"):
        if not (port.findtext("digest") or "").strip():
            fail(f"<{port.tag} id={port.get('id')}> has no digest")
    if len(root.find("outletlist").findall("outlet")) != 4:
        fail("the class has four outlets")

    methods = root.find("methodlist").findall("method")
    for m in methods:
        if m.find("arglist") is None or not (m.findtext("digest") or "").strip():
            fail(f"method {m.get('name')} lacks an arglist or a digest")
        for a in m.find("arglist").findall("arg"):
            if not a.get("name") or a.get("type") not in ("int", "float", "symbol", "list") \
                    or a.get("optional") not in ("0", "1"):
                fail(f"method {m.get('name')}: bad arg {a.attrib}")
    attributes = root.find("attributelist").findall("attribute")
    for a in attributes:
        for key in ("name", "get", "set", "type", "size"):
            if not a.get(key):
                fail(f"attribute {a.get('name')} has no {key}")
        inner = a.find("attributelist")
        names = [x.get("name") for x in inner.findall("attribute")] if inner is not None else []
        for need in ("label", "category"):
            if need not in names:
                fail(f"attribute {a.get('name')} has no {need}")

    want_messages, want_attributes = reference_names(sys.argv[2])
    got_messages = [m.get("name") for m in methods]
    got_attributes = [a.get("name") for a in attributes]
    for what, got, want in (("messages", got_messages, want_messages),
                            ("attributes", got_attributes, want_attributes)):
        if len(set(got)) != len(got):
            fail(f"{what} named twice: {sorted(n for n in set(got) if got.count(n) > 1)}")
        if set(got) != set(want):
            fail(f"{what}: missing {sorted(set(want) - set(got))}, extra {sorted(set(got) - set(want))}")
    print(f"PASS: refpage: {len(got_messages)} messages, {len(got_attributes)} attributes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
