#!/usr/bin/env python3
"""Checks the reference page for the host's browser against the class.

usage: check_refpage.py QURVEL_MAXREF_XML REFERENCE_MD

The page must be well-formed XML in the host's form (a c74object named qurvel with digest,
description, metadatalist, inletlist, outletlist, objarglist, methodlist, attributelist, misc,
discussion and seealsolist), and name every message a patcher can send and every attribute of
the class, each once, and nothing else; each attribute with its default (all its values), its
enumerated values and its range as the class has them; descriptions that say more than their
digests; the attributes set only when the box is made as the box's arguments. The class's names are read from docs/reference.md, whose tables are made
from the class as registered by other code (and checked against it by their own test).
"""
import re
import sys
import xml.etree.ElementTree as ET


def fail(text):
    print(f"FAIL: refpage: {text}")
    sys.exit(1)


def reference_names(path):
    """The messages, and the attributes with their table cells, of docs/reference.md."""
    messages, attributes, section = [], {}, None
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
            cells = [c.strip() for c in re.split(r"(?<!\\)\|", line.strip())[1:-1]]
            attributes[m.group(1)] = dict(zip(
                ("name", "label", "type", "size", "default", "style", "values", "notes"), cells))
    return messages, attributes


def words(text):
    return re.sub(r"[^a-z0-9]+", " ", (text or "").lower()).strip()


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
                "objarglist", "methodlist", "attributelist", "misc", "discussion", "seealsolist"):
        if root.find(tag) is None:
            fail(f"no <{tag}>")
    if len(words(root.findtext("discussion")).split()) < 40:
        fail("the discussion says too little")
    if not root.find("seealsolist").findall("seealso"):
        fail("no see also")
    inlet_types = [i.get("type") for i in root.find("inletlist").findall("inlet")]
    if inlet_types != ["anything"]:
        fail(f"the inlet takes numbers, lists and messages: type {inlet_types}")
    if "list" not in root.find("outletlist").find("outlet").get("type", "").split("/"):
        fail("outlet 0 sends lists too (readmultiline)")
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
        if words(a.findtext("description")) == words(a.findtext("digest")):
            fail(f"attribute {a.get('name')}: the description repeats the digest")
    for m in methods:
        if words(m.findtext("description")) == words(m.findtext("digest")):
            fail(f"method {m.get('name')}: the description repeats the digest")

    want_messages, table = reference_names(sys.argv[2])
    want_attributes = list(table)
    for a in attributes:
        row = table.get(a.get("name"))
        if row is None:
            continue
        inner = {x.get("name"): x for x in a.find("attributelist").findall("attribute")}
        default = inner.get("default")
        if row["default"]:
            if default is None:
                fail(f"attribute {a.get('name')} has no default")
            if default.get("value") != row["default"] or default.get("size") != str(len(row["default"].split())):
                fail(f"attribute {a.get('name')}: default {default.attrib}, the class's is {row['default']!r}")
        values = row["values"]
        if " .. " in values:
            low, high = values.split(" .. ")
            got = (inner.get("min"), inner.get("max"))
            if None in got or (got[0].get("value"), got[1].get("value")) != (low, high):
                fail(f"attribute {a.get('name')}: range {[g.attrib if g is not None else None for g in got]}, the class's is {values}")
        elif re.match(r"^0 ", values):
            enums = [e.get("name") for e in inner["enumvals"].iter("enum")] if "enumvals" in inner else []
            want = [re.sub(r"^\d+ ", "", v.strip()) for v in values.split(",")]
            if enums != want:
                fail(f"attribute {a.get('name')}: enum values {enums}, the class's are {want}")
    objargs = sorted(o.get("name") for o in root.find("objarglist").findall("objarg"))
    made_only = sorted("@" + n for n, row in table.items() if "set only when the box is made" in row["notes"])
    if objargs != made_only:
        fail(f"box arguments {objargs}, the attributes set only when the box is made are {made_only}")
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
