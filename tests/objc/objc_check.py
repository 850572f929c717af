#!/usr/bin/env python3
"""Proves that the generated Objective-C compiles and fills its properties.

For one case of cases.json: generate the texts with jsonvelmora-cli for every
combination of the two code options, each with and without --null-safe,
--modern and --to-dictionary. With both code options on, and --modern and
--to-dictionary both off or both on, compile and link them against GNUstep Base
and run a driver, written here from the case's structure tree and its JSON,
that checks every property. With either code option off the code needs
automatic synthesis and ARC, which GNUstep's runtime lacks, so it is only
syntax-checked under GNUstep's runtime (without --modern and --to-dictionary:
the code with both is built there already) and under ARC against tests/objc/arc
with -Wnullability-completeness, as is every option set not run. The ARC checks
of a case are one clang run over all its option sets, to keep the build fast.

With --to-dictionary the driver also reads the case's JSON (each object item,
for a root that is an array) into the root class through modelWithJSONData:error:,
writes it back with JSONDataWithError: (dictionaryRepresentation inside), reads
that again and checks that it writes the same dictionary; what it wrote is then
compared here with the JSON it came from: equal, but for members no class holds
(members the tree lacks) and nulls (nil members are left out, NSNull is
written as null; both sides drop them). Code without the fixes may write 0 or
NO for a scalar missing or null in some item; with --fix no member may write a
value it did not read. The tree the driver follows is the one of the option
set built (--null-safe and --to-dictionary change what the fixes give). A top
value that is no object must be an error, not an exception, and every spoiled
copy must write back too.

The null-safe driver then runs the same classes on a table of spoiled copies of
the JSON, in which every member is in turn NSNull, missing, and of another
class than its type (a numeric string where a number or boolean was, a number
elsewhere), half the members of one depth at a time; then each array of objects
has a string in front of its items, and last the root dictionary itself is
NSNull. Nothing may raise; a spoiled member must read nil, 0 or NO, a string
item must be skipped, and every other member must read its value.

A root that is an array of objects (a text whose top is an array, or --root
naming an array) has its item class as the root class: the driver passes every
object item of the array to that class's initWithDictionary: and checks each,
and the spoiled runs spoil its first object item.

A case names its input under inputs/ (with more_inputs, more samples of the
same API: the model is made from all of them, and the driver loads each), and
may choose a root (--root), the
converter's edits in the order given, the built-in sample as the source
(builtin_sample, with its text under inputs/ for the driver), trigraphs (the
compiled and run step done a second time with trigraphs on), and a note that
tells a reader why it is built as it is.

Each case is also built with --value-semantics (and --fix): syntax-checked under
ARC with every option set, and with both options and null-safe on compiled and
run by a driver that archives each root object with secure coding on and reads
it back equal, copies it (equal, same hash, nested objects copied), changes each
member of a copy in turn (unequal), and finds each member in its description. A
case whose edits keep a name value semantics cannot take says why in
no_value_semantics.

Under the naming style (--styled PREFIX) the case is run once more with every
code option on: --fix, --all-items, --null-safe, --modern, --to-dictionary and
--value-semantics (unless no_value_semantics says why not), compiled, run and
written back under GNUstep like any other set.
"""

import argparse
import copy
import functools
import hashlib
import os
import itertools
import json
import math
import re
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

# The selector table's scalar types: the driver compares each against the JSON
# number cast to that type, which is what the type's selector yields for the
# in-range values the cases hold.
SCALAR_TYPES = {
    "char", "unsigned char", "short", "unsigned short", "int", "unsigned int",
    "long", "unsigned long", "long long", "unsigned long long", "int64_t",
    "uint64_t", "float", "double", "NSInteger", "NSUInteger",
}
DICTIONARY_TYPES = {"NSDictionary", "NSMutableDictionary"}

# The class a null-safe initializer checks a member of each Foundation type
# against; a member of a type outside the table (id, a class of the user's) is
# checked only against NSNull.
CHECKED_CLASSES = {
    "NSString": "NSString", "NSMutableString": "NSString", "NSNumber": "NSNumber",
    "NSArray": "NSArray", "NSMutableArray": "NSArray", "NSDictionary": "NSDictionary",
    "NSMutableDictionary": "NSDictionary", "NSNull": "NSNull",
}

# Options as "Auto-synthesize properties", "Declare property instances".
OPTION_SETS = [(True, True), (False, False), (True, False), (False, True)]

# (--null-safe, --modern, --to-dictionary), each option set built with each.
GENERATED_SETS = list(itertools.product((False, True), repeat=3))

# A selector and its unsigned twin (charValue, unsignedCharValue) give the same
# value once stored in the property, so no run can tell a swap; the implicit
# conversion it adds can. Correct generated code converts nothing.
MODEL_WARNINGS = ["-Wconversion"]

# The driver's @catch of a spoiled run: without -fexceptions clang gives the GNU
# runtime's unwinder no landing pad in an Objective-C file, and every exception
# ends the program as uncaught.
DRIVER_FLAGS = ["-fexceptions"]

# A driver links against GNUstep Base and the runtime: gold (binutils, there
# wherever gcc is) does it in half the time of the default linker.
LINK = ["clang", "-fuse-ld=gold"]
LIBRARIES = ["-lgnustep-base", "-lobjc"]

# A strict C standard turns trigraphs on, as does -trigraphs: ??/ then reads as
# a backslash and ??= as '#', even inside a string literal.
TRIGRAPH_FLAGS = ["-std=c11", "-trigraphs"]

SYNTHESIZE_NEEDS_IVAR = re.compile(
    r"error: synthesized property '(.*)' must either be named the same as a "
    r"compatible instance variable or must explicitly name an instance variable$")


class CheckFailure(Exception):
    pass


class Number:
    """A JSON number kept as its literal, which is also a valid C literal."""

    def __init__(self, text):
        self.text = text

    def is_whole(self):
        return not any(c in self.text for c in ".eE")


class JSONObject(list):
    """A JSON object as its (key, value) members in the text's order, as the walk sees them."""


def load_json(path):
    return json.loads(path.read_text(encoding="utf-8"),
                      object_pairs_hook=JSONObject, parse_int=Number, parse_float=Number)


def is_object(value):
    return isinstance(value, JSONObject)


def is_array(value):
    return isinstance(value, list) and not is_object(value)


def member(obj, key):
    """The value the dictionary holds for key: of a repeated key, the last, as NSJSONSerialization keeps it."""
    values = [v for k, v in obj if k == key]
    if not values:
        raise CheckFailure(f"member {key!r} missing from {obj!r}")
    return values[-1]


class Fault:
    """A member a null-safe run spoils: its value in the run's JSON, or MISSING for no member at all."""

    def __init__(self, value):
        self.value = value


MISSING = object()


def with_member(obj, key, value):
    """A copy of a JSON object with every member named key (a repeated key, all of its repeats) given another value."""
    return JSONObject((k, value if k == key else v) for k, v in obj)


def run_json(value):
    """The JSON text of a run's value: a fault stands for its value, a MISSING member is left out."""
    if isinstance(value, Fault):
        return run_json(value.value)
    if isinstance(value, Number):
        return value.text
    if is_object(value):
        members = (f"{json.dumps(k, ensure_ascii=False)}:{run_json(v)}" for k, v in value
                   if not (isinstance(v, Fault) and v.value is MISSING))
        return "{" + ",".join(members) + "}"
    if is_array(value):
        return "[" + ",".join(run_json(v) for v in value) + "]"
    return json.dumps(value, ensure_ascii=False)


class Node:
    def __init__(self, key, value, fields):
        self.key = key
        self.value = value
        self.name, self.type, self.storage, self.item_class = fields[:4]
        self.children = []

    def walked_object(self):
        """The object whose members are the node's children, or None."""
        if is_object(self.value):
            return self.value
        if is_array(self.value) and self.value and is_object(self.value[0]):
            return self.value[0]
        return None

    def is_scalar(self):
        """Whether the member is declared as a scalar: a number type of the selector table, or a
        boolean not typed NSNumber or id (which hold it as the object the dictionary gives)."""
        boolean = self.value is True or self.value is False
        return self.type in SCALAR_TYPES or (boolean and self.type not in ("NSNumber", "id"))

    def is_class(self):
        """Whether the node has a class of its own: an object not typed as a dictionary."""
        return is_object(self.value) and self.type not in DICTIONARY_TYPES

    def has_item_class(self):
        """Whether the node is an array of objects, whose items have a class of their own."""
        return is_array(self.value) and self.walked_object() is not None

    def checked_class(self):
        """The class the null-safe initializer checks the member against, or None for NSNull alone."""
        if self.is_scalar():
            return "NSNumber"
        if self.is_class():
            return "NSDictionary"
        if self.has_item_class():
            return "NSArray"
        return CHECKED_CLASSES.get(self.type)


def tree_field(text):
    """A text as a --tree field writes it: backslash, tab, line feed and carriage return escaped."""
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def tree_text(field):
    """The text a --tree field stands for."""
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n", "r": "\r"}.get(m.group(1), m.group(1)), field)


class TreeReader:
    """Reads the converter's --tree output alongside the JSON it came from.

    Each node is one line, its fields escaped: each node's display text is known
    from the JSON and matched exactly, and the tag fields that follow it run up
    to the line feed.
    """

    def __init__(self, text):
        self.text = text
        self.pos = 0

    def fields_after(self, display):
        if not self.text.startswith(display, self.pos):
            raise CheckFailure(
                f"tree output at {self.pos}: expected {display!r}, got {self.text[self.pos:self.pos + 60]!r}")
        start = self.pos + len(display)
        end = self.text.index("\n", start)
        fields = self.text[start:end].split("\t")
        self.pos = end + 1
        if len(fields) != 7 or fields[0]:
            raise CheckFailure(f"tree line for {display!r} has fields {fields!r}")
        return [tree_text(field) for field in fields[1:]]

    def root(self, value):
        end = self.text.index("\t")
        node = Node(tree_text(self.text[:end]), value, self.fields_after(self.text[:end]))
        self.children(node, 1)
        if self.pos != len(self.text):
            raise CheckFailure(f"tree output goes on past the JSON: {self.text[self.pos:]!r}")
        return node

    def children(self, node, depth):
        obj = node.walked_object()
        for key, value in obj or []:
            display = "  " * depth + tree_field(key) + ("[]" if is_array(value) else "")
            child = Node(key, value, self.fields_after(display))
            node.children.append(child)
            self.children(child, depth + 1)


def merged(values, items=False, every_item=True):
    """The value every item read gives a place whose values are `values`, as --all-items reads
    them: an object holds the members of every object, in order of first appearance; an array
    one element merged from every item (without every_item, from the first item of each array,
    as samples merge without --all-items); anything else is the first value that is not null.
    Items are an object when any of them is one."""
    present = [v for v in values if v is not None]
    objects = [v for v in present if is_object(v)]
    first = objects[0] if items and objects else (present[0] if present else None)
    if is_object(first):
        keys = []
        for obj in objects:
            for k, _ in obj:
                # A key repeated within one object is one member too.
                if k not in keys:
                    keys.append(k)
        return JSONObject((k, merged([v for obj in objects for key, v in obj if key == k], every_item=every_item))
                          for k in keys)
    if is_array(first):
        elements = [e for array in present if is_array(array) for e in (array if every_item else array[:1])]
        return [merged(elements, items=True, every_item=every_item)] if elements else []
    return first


def c_string(text):
    """A C string literal of text's UTF-8 bytes, independent of the emitter's escaping."""
    data = text.encode("utf-8")
    body = "".join(chr(b) if 0x20 <= b < 0x7F and chr(b) not in '\\"?' else f"\\{b:03o}" for b in data)
    return f'"{body}"', len(data)


def ns_string(text):
    literal, length = c_string(text)
    return f"S({literal}, {length})"


def ns_value(value):
    """An expression building the Foundation value NSJSONSerialization gives for value."""
    if value is None:
        return "[NSNull null]"
    if value is True or value is False:
        return f"[NSNumber numberWithBool:{'YES' if value else 'NO'}]"
    if isinstance(value, Number):
        selector = "numberWithLongLong" if value.is_whole() else "numberWithDouble"
        return f"[NSNumber {selector}:{value.text}]"
    if isinstance(value, str):
        return ns_string(value)
    if is_object(value):
        if not value:
            return "[NSDictionary dictionary]"
        pairs = ", ".join(f"{ns_value(v)}, {ns_string(k)}" for k, v in value)
        return f"[NSDictionary dictionaryWithObjectsAndKeys:{pairs}, nil]"
    if not value:
        return "[NSArray array]"
    return f"[NSArray arrayWithObjects:{', '.join(ns_value(v) for v in value)}, nil]"


DRIVER_PROLOGUE = r'''#import <Foundation/Foundation.h>
#import "Model.h"
#include <stdio.h>
#include <stdlib.h>

static unsigned checks;
static unsigned failures;

// Each case uses only some of these helpers.
#define HELPER static __attribute__((unused))

HELPER NSString *S(const char *bytes, NSUInteger length)
{
    return [[[NSString alloc] initWithBytes:bytes length:length encoding:NSUTF8StringEncoding] autorelease];
}

static BOOL verdict(BOOL ok, const char *path, NSString *actual, NSString *expected)
{
    checks++;
    if (!ok) {
        failures++;
        fprintf(stderr, "%s: got %s, expected %s\n", path, [actual UTF8String], [expected UTF8String]);
    }
    return ok;
}

HELPER BOOL equal(id actual, id expected, const char *path)
{
    return verdict([actual isEqual:expected], path, actual ? [actual description] : @"nil", [expected description]);
}

HELPER BOOL kind(id actual, Class expected, const char *path)
{
    return verdict([actual isKindOfClass:expected], path,
                   actual ? NSStringFromClass(object_getClass(actual)) : @"nil", NSStringFromClass(expected));
}

HELPER BOOL none(id actual, const char *path)
{
    return verdict(actual == nil, path, actual ? [actual description] : @"nil", @"nil");
}

HELPER void raised(const char *run, NSException *exception)
{
    failures++;
    fprintf(stderr, "%s: raised %s\n", run, [[exception description] UTF8String]);
}

HELPER BOOL scalar(BOOL ok, long double actual, long double expected, const char *path)
{
    // GNUstep's string formatting has no long double; the C library's has.
    char got[64], wanted[64];
    snprintf(got, sizeof got, "%.21Lg", actual);
    snprintf(wanted, sizeof wanted, "%.21Lg", expected);
    return verdict(ok, path, [NSString stringWithUTF8String:got], [NSString stringWithUTF8String:wanted]);
}

static id load(const char *path)
{
    NSError *error = nil;
    NSData *data = [NSData dataWithContentsOfFile:[NSString stringWithUTF8String:path]];
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:&error];
    if (json == nil) {
        fprintf(stderr, "%s: %s\n", path, [[error description] UTF8String]);
        exit(2);
    }
    return json;
}

%(WRITE_BACK)s
int main(int argc, char **argv)
{
    NSAutoreleasePool *pool = [NSAutoreleasePool new];
    if (argc < 2) {
        fprintf(stderr, "usage: driver FILE.json [RUNS.json]\n");
        return 2;
    }
    id json = load(argv[1]);
'''

# The driver's helpers for code written with --to-dictionary.
WRITE_BACK_HELPERS = r'''
// Reads item into cls through JSON data, writes it back, and reads that again,
// which must write the same dictionary: 3 checks. What it wrote joins written.
HELPER void roundTrip(Class cls, id item, NSMutableArray *written, const char *path)
{
    NSError *error = nil;
    NSData *input = [NSJSONSerialization dataWithJSONObject:item options:0 error:&error];
    id model = [cls modelWithJSONData:input error:&error];
    NSData *data = model ? [model JSONDataWithError:&error] : nil;
    id again = data ? [cls modelWithJSONData:data error:&error] : nil;
    verdict(model != nil, path, error ? [error description] : @"nil", @"a model");
    verdict(data != nil, path, error ? [error description] : @"nil", @"JSON data");
    equal(again ? [again dictionaryRepresentation] : nil, [model dictionaryRepresentation], path);
    if (data)
        [written addObject:[NSJSONSerialization JSONObjectWithData:data options:0 error:NULL]];
}

// A top value that is no object is an error, not an exception: 2 checks.
HELPER void wrongTop(Class cls)
{
    NSError *error = nil;
    id model = [cls modelWithJSONData:[NSData dataWithBytes:"[1]" length:3] error:&error];
    none(model, "a top value that is no object");
    verdict(error != nil, "its error", error ? [error description] : @"nil", @"an error");
}

// A model of a spoiled copy writes itself back: 1 check.
HELPER void writesBack(id model, const char *run)
{
    verdict([model JSONDataWithError:NULL] != nil, run, @"nil", @"JSON data");
}
'''

DRIVER_EPILOGUE = r'''    printf("%u checks, %u failed\n", checks, failures);
    [pool release];
    return failures ? 1 : 0;
}
'''


class DriverWriter:
    """Writes main() of the driver: one check per property, recursively.

    For null-safe code a member that is a Fault, or null where its type is not
    NSNull, is checked to read nil, 0 or NO, and an array's items that are no
    objects are expected to be skipped.
    """

    def __init__(self, null_safe=False, all_items=False, to_dictionary=False):
        self.null_safe = null_safe
        self.all_items = all_items
        self.to_dictionary = to_dictionary
        self.lines = []
        self.checks = 0
        self.variables = 0

    def emit(self, depth, text):
        self.lines.append("    " * depth + text)

    def variable(self):
        self.variables += 1
        return f"v{self.variables}"

    def check(self, depth, call, then=None):
        """A check; the lines that then writes run only when it passes."""
        self.checks += 1
        if then is None:
            self.emit(depth, f"{call};")
            return
        self.emit(depth, f"if ({call}) {{")
        then(depth + 1)
        self.emit(depth, "}")

    def instance(self, depth, node, cls, expr, obj, path):
        """Checks that expr is an instance of cls and every property of it against the JSON object obj."""
        where, _ = c_string(path)
        if not node.children:
            self.check(depth, f"kind({expr}, [{cls} class], {where})")
            return
        var = self.variable()

        def members(d):
            self.emit(d, f"{cls} *{var} = {expr};")
            self.properties(d, node, var, obj, path)
        self.check(depth, f"kind({expr}, [{cls} class], {where})", members)

    def properties(self, depth, node, var, obj, path):
        for child in node.children:
            absent = self.all_items and not any(k == child.key for k, _ in obj)
            value = Fault(MISSING) if absent else member(obj, child.key)
            self.member(depth, child, f"{var}.{child.name}", value, f"{path}.{child.name}")

    def member(self, depth, node, expr, value, path):
        where, _ = c_string(path)
        if isinstance(value, Fault) or (self.null_safe and value is None and node.type != "NSNull"):
            self.empty(depth, node, expr, where)
        elif isinstance(value, Number):
            self.number(depth, node, expr, value, where)
        elif (value is True or value is False) and node.type in ("NSNumber", "id"):
            self.foundation(depth, "NSNumber", node, expr, value, where)
        elif value is True or value is False:
            expected = "YES" if value else "NO"
            self.check(depth, f"scalar({expr} == {expected}, {expr}, {expected}, {where})")
        elif value is None or isinstance(value, str):
            self.foundation(depth, "NSString" if value is not None else "NSNull", node, expr, value, where)
        elif is_object(value):
            self.object(depth, node, expr, value, path, where)
        elif node.walked_object() is not None:
            self.object_array(depth, node, expr, value, path, where)
        else:
            self.foundation(depth, "NSArray", node, expr, value, where)

    def empty(self, depth, node, expr, where):
        """A member null-safe code could not read: nil, or 0 (NO) for a scalar."""
        if node.is_scalar():
            self.check(depth, f"scalar({expr} == 0, {expr}, 0, {where})")
        else:
            self.check(depth, f"none({expr}, {where})")

    def number(self, depth, node, expr, value, where):
        if node.type in ("NSNumber", "id"):
            self.foundation(depth, "NSNumber", node, expr, value, where)
        elif node.type in SCALAR_TYPES:
            expected = f"({node.type})({value.text})"
            self.check(depth, f"scalar({expr} == {expected}, {expr}, {expected}, {where})")
        else:
            raise CheckFailure(f"{where}: the driver knows no check for a number typed {node.type!r}")

    def foundation(self, depth, base, node, expr, value, where):
        """A Foundation value: of the declared class (the mutable one when typed so), equal to the JSON."""
        cls = node.type if node.type.startswith("NSMutable") else base
        self.check(depth, f"kind({expr}, [{cls} class], {where})")
        self.check(depth, f"equal({expr}, {ns_value(value)}, {where})")

    def object(self, depth, node, expr, value, path, where):
        if node.type in DICTIONARY_TYPES:
            self.foundation(depth, "NSDictionary", node, expr, value, where)
            return
        self.instance(depth, node, node.type, expr, value, path)

    def object_array(self, depth, node, expr, value, path, where):
        # The generated block always builds an NSMutableArray; NSArray is what an
        # NSArray-typed property promises.
        cls = "NSMutableArray" if node.type == "NSMutableArray" else "NSArray"
        var = self.variable()
        count = len(self.object_items(value, path))

        def items(d):
            self.emit(d, f"NSArray *{var} = {expr};")
            self.check(d, f"scalar([{var} count] == {count}, [{var} count], {count}, {where})",
                       lambda d2: self.items(d2, node, var, value, path))
        self.check(depth, f"kind({expr}, [{cls} class], {where})", items)

    def object_items(self, value, path):
        """The elements the generated block makes items of: null-safe code skips those that are no objects."""
        if self.null_safe:
            return [element for element in value if is_object(element)]
        for index, element in enumerate(value):
            if not is_object(element):
                raise CheckFailure(f"{path}[{index}] is not an object; the driver cannot check it")
        return value

    def items(self, depth, node, array, value, path):
        for index, element in enumerate(self.object_items(value, path)):
            self.instance(depth, node, node.item_class, f"[{array} objectAtIndex:{index}]", element,
                          f"{path}[{index}]")

    def root_items(self, depth, root, cls, value):
        """A root that is an array of objects: each object item made into the root class, its item
        class, and checked, as a user passes each item of the array to initWithDictionary:. Items
        that are no objects are not passed."""
        for index, element in enumerate(value):
            if is_object(element):
                self.instance(depth, root, cls,
                              f"[[[{cls} alloc] initWithDictionary:[rootObject objectAtIndex:{index}]] autorelease]",
                              element, f"{cls}[{index}]")

    def runs(self, depth, root, cls, runs):
        """Each spoiled run of null-safe code in a block of its own, where raising counts as a failure."""
        self.emit(depth, "if (argc != 3) {")
        self.emit(depth + 1, 'fprintf(stderr, "usage: driver FILE.json RUNS.json\\n");')
        self.emit(depth + 1, "return 2;")
        self.emit(depth, "}")
        self.emit(depth, "NSArray *runs = load(argv[2]);")
        for index, (label, value) in enumerate(runs):
            what, _ = c_string(f"run {index} ({label})")
            self.emit(depth, "@try {")
            made = f"[[[{cls} alloc] initWithDictionary:[runs objectAtIndex:{index}]] autorelease]"
            self.instance(depth + 1, root, cls, made, value, f"run {index}: {cls}")
            if self.to_dictionary:
                self.check(depth + 1, f"writesBack({made}, {what})")
            self.emit(depth, "} @catch (NSException *exception) {")
            self.emit(depth + 1, f"raised({what}, exception);")
            self.emit(depth, "}")


    def round_trip(self, depth, cls, is_array_root, items):
        """Each object item read, written back and read again; then a top value of the wrong kind."""
        self.emit(depth, "NSMutableArray *written = [NSMutableArray array];")
        source = "rootObject" if is_array_root else "[NSArray arrayWithObject:rootObject]"
        self.emit(depth, f"for (id item in {source}) {{")
        self.emit(depth + 1, "if ([item isKindOfClass:[NSDictionary class]])")
        self.emit(depth + 2, f'roundTrip([{cls} class], item, written, "round trip");')
        self.emit(depth, "}")
        self.checks += 3 * items
        self.emit(depth, "[[NSJSONSerialization dataWithJSONObject:written options:0 error:NULL]")
        self.emit(depth + 1, 'writeToFile:@"roundtrip.json" atomically:NO];')
        self.emit(depth, f"wrongTop([{cls} class]);")
        self.checks += 2


def pointer_tokens(pointer):
    if not pointer:
        return []
    if not pointer.startswith("/"):
        raise CheckFailure(f"root pointer {pointer!r} does not start with /")
    return [t.replace("~1", "/").replace("~0", "~") for t in pointer[1:].split("/")]


def wrong_value(node):
    """A value of another class than the one node's member is checked against; None where only NSNull is."""
    checked = node.checked_class()
    if checked is None:
        return None
    # A numeric string, which intValue and boolValue would read as 7 and YES were it not refused.
    return "7" if checked in ("NSNumber", "NSNull") else Number("1")


def fault_of(node, kind):
    """The Fault of a kind for node's member; None where the kind is no fault for it (NSNull typed NSNull)."""
    if kind == "missing":
        return Fault(MISSING)
    if kind == "NSNull":
        return None if node.type == "NSNull" else Fault(None)
    wrong = wrong_value(node)
    return None if wrong is None else Fault(wrong)


def rewrite(node, value, change, depth=0):
    """A copy of value, the object whose members are node's children, with each member that
    change(child, member value, depth, index) gives another value for replaced by it. The members
    of nested classes, and of the first item of each array of objects, are at the next depth."""
    result = value
    for index, child in enumerate(node.children):
        original = member(value, child.key)
        changed = change(child, original, depth, index)
        if changed is not None:
            result = with_member(result, child.key, changed)
        elif child.is_class():
            result = with_member(result, child.key, rewrite(child, original, change, depth + 1))
        elif child.has_item_class():
            result = with_member(result, child.key, [rewrite(child, original[0], change, depth + 1), *original[1:]])
    return result


def levels(node):
    """The depths of members below node: 1 for its own, one more for each level of nested classes."""
    inner = [levels(child) for child in node.children if child.is_class() or child.has_item_class()]
    return 1 + max(inner, default=0) if node.children else 0


def null_safe_runs(root, value):
    """(label, JSON text, expected value) of every spoiled run. Each fault spoils, at one depth at a
    time, the members of even index in one run and those of odd index in the next: every member is
    spoiled once by each fault with its class still built and its neighbours well formed. Then a
    string goes in front of the items of every array of objects, a string into every null member
    typed NSString, and last the root dictionary is NSNull."""
    plain = run_json(value)
    runs = []

    def add(label, spoilt):
        text = run_json(spoilt)
        if text != plain:
            runs.append((label, text, spoilt))

    for depth, parity, kind in itertools.product(range(levels(root)), (0, 1), ("missing", "NSNull", "another class")):
        def spoil(child, _, d, index):
            return fault_of(child, kind) if (d, index % 2) == (depth, parity) else None
        add(f"depth {depth}, {('even', 'odd')[parity]} members: {kind}", rewrite(root, value, spoil))

    def string_item_first(child, original, depth, _):
        if not child.has_item_class():
            return None
        return ["7", rewrite(child, original[0], string_item_first, depth + 1), *original[1:]]
    add("a string before the items of every array of objects", rewrite(root, value, string_item_first))
    add("a string in every null member typed NSString",
        rewrite(root, value, lambda child, original, *_: "filled later"
                if original is None and child.type == "NSString" else None))
    nothing = JSONObject((key, Fault(MISSING)) for key, _ in value)
    return runs + [("the root dictionary: NSNull", "null", nothing)]


def write_driver(root, document, root_pointer, null_safe=False, all_items=False, to_dictionary=False, fixed=False):
    """The driver's text, its number of checks, the JSON text of its spoiled runs (null-safe only),
    their number, and what the round trip must write (with to_dictionary; fixed: under --fix)."""
    writer = DriverWriter(null_safe, all_items, to_dictionary)
    writer.emit(1, "id rootObject = json;")
    value = document
    for token in pointer_tokens(root_pointer):
        if is_array(value):
            writer.emit(1, "rootObject = [rootObject objectAtIndex:0];")
            value = value[0]
        else:
            writer.emit(1, f"rootObject = [rootObject objectForKey:{ns_string(token)}];")
            value = member(value, token)
    if is_array(value):
        # The root class is the item class of the array chosen as root: every object item is one.
        cls = root.item_class
        writer.root_items(1, root, cls, value)
        objects = [element for element in value if is_object(element)]
        value = objects[0] if objects else None
    else:
        cls = root.type
        writer.instance(1, root, cls, f"[[[{cls} alloc] initWithDictionary:rootObject] autorelease]", value, cls)
        objects = [value]
    expected_written = None
    if to_dictionary:
        writer.round_trip(1, cls, root_is_array(document, root_pointer), len(objects))
        expected_written = [held(root, element, null_safe, fixed) for element in objects]
    # Spoiled copies change the first items; a case read with every item holds its faults itself.
    runs = null_safe_runs(root, value) if null_safe and not all_items and value is not None else []
    if runs:
        writer.runs(1, root, cls, [(label, expected) for label, _, expected in runs])
    runs_text = "[" + ",\n".join(text for _, text, _ in runs) + "]\n"
    prologue = DRIVER_PROLOGUE.replace("%(WRITE_BACK)s\n", WRITE_BACK_HELPERS if to_dictionary else "")
    return (prologue + "\n".join(writer.lines) + "\n" + DRIVER_EPILOGUE, writer.checks, runs_text, len(runs),
            expected_written)


def root_is_array(document, root_pointer):
    value = document
    for token in pointer_tokens(root_pointer):
        value = value[0] if is_array(value) else member(value, token)
    return is_array(value)


def json_value(value):
    """A JSON value of load_json as json.loads gives it, nulls dropped from every object: nil members
    are left out, and NSNull written back as null is dropped alike on both sides."""
    if isinstance(value, Number):
        return json.loads(value.text)
    if is_object(value):
        return {k: json_value(v) for k, v in value if v is not None}
    if is_array(value):
        return [json_value(v) for v in value]
    return value


def without_nulls(value):
    if isinstance(value, dict):
        return {k: without_nulls(v) for k, v in value.items() if v is not None}
    if isinstance(value, list):
        return [without_nulls(v) for v in value]
    return value


def read_as(node, value, null_safe, fixed=False):
    """The member's value as the class holds it and writes it back, or None when it holds nil."""
    checked = node.checked_class()
    if node.is_scalar():
        if not isinstance(value, Number) and value is not True and value is not False:
            if fixed:
                # The fixes type a member of several kinds id, which writes back what it read.
                return json_value(value)
            return None if not null_safe else (False if node.value in (True, False) else 0)
        if node.value is True or node.value is False:
            return bool(json_value(value))
        return json_value(value)
    if null_safe and checked is not None and not {
            "NSNumber": isinstance(value, Number) or value is True or value is False,
            "NSString": isinstance(value, str), "NSArray": is_array(value),
            "NSDictionary": is_object(value), "NSNull": value is None}[checked]:
        return None
    if node.is_class():
        return held(node, value, null_safe, fixed)
    if node.has_item_class():
        return [held(node, element, null_safe, fixed) for element in value if is_object(element)]
    return json_value(value)


def held(node, obj, null_safe, fixed=False):
    """What a class writes back for the JSON object it was read from: the members it holds,
    under their keys, nil and null ones left out. Where the fixes were applied, a member that is
    missing or null in some item is of an object type, which keeps it so: only code without them
    may write 0 or NO for it."""
    result = {}
    for child in node.children:
        present = [v for k, v in obj if k == child.key]
        if not present or present[-1] is None:
            # A scalar is never nil: a member missing or null reads 0 or NO, and is written so.
            if child.is_scalar() and not fixed:
                result[child.key] = False if child.value is True or child.value is False else 0
            continue
        value = read_as(child, present[-1], null_safe, fixed)
        if value is not None:
            result[child.key] = value
    return result


def same_json(actual, expected):
    """Equal as JSON values; numbers compared as numbers (a float member rounds), booleans apart."""
    if isinstance(expected, bool) or isinstance(actual, bool):
        return isinstance(expected, bool) and isinstance(actual, bool) and actual == expected
    if isinstance(expected, (int, float)) and isinstance(actual, (int, float)):
        return actual == expected or math.isclose(actual, expected, rel_tol=1e-6)
    if isinstance(expected, dict) and isinstance(actual, dict):
        return expected.keys() == actual.keys() and all(same_json(actual[k], expected[k]) for k in expected)
    if isinstance(expected, list) and isinstance(actual, list):
        return len(expected) == len(actual) and all(same_json(a, e) for a, e in zip(actual, expected))
    return actual == expected


def run(args, what, cwd=None):
    result = subprocess.run(args, cwd=cwd, capture_output=True, text=True, encoding="utf-8", errors="replace")
    if result.returncode != 0:
        raise CheckFailure(f"{what} failed (exit {result.returncode}):\n$ {' '.join(map(str, args))}\n"
                           f"{result.stdout}{result.stderr}")
    return result


class Case:
    """One entry of cases.json, with the converter binary and its scratch directory."""

    def __init__(self, entry, cli, work):
        self.entry = entry
        self.cli = cli
        self.work = work
        self.input = HERE / "inputs" / entry["input"]
        # More samples of the same API, merged with the input into one model.
        self.more_inputs = [HERE / "inputs" / name for name in entry.get("more_inputs", [])]
        self.source_args = (["--sample"] if entry.get("builtin_sample")
                            else [str(self.input), *map(str, self.more_inputs)])
        self.edit_args = []
        if "root" in entry:
            self.edit_args += ["--root", entry["root"]]
        for edit in entry.get("edits", []):
            self.edit_args += edit
        # Options that shape the tree and the fixes (--all-items, --fix), given to every run.
        self.edit_args += entry.get("options", [])
        # With every item read, an item may lack a member of its class: it reads nil or 0; so may an
        # object of one sample lack a member another sample has.
        self.all_items = "--all-items" in self.edit_args or bool(self.more_inputs)
        # With the fixes applied, no member may write back a value it did not read.
        self.fixed = "--fix" in self.edit_args

    def tree(self, source_args, code_options=()):
        return run([self.cli, "--tree", *code_options, *self.edit_args, *source_args], "jsonvelmora-cli --tree").stdout

    def structure(self, document, code_options=()):
        """The root's tree as the code of code_options has it: the fixes depend on the options
        that change hazards (--null-safe, --to-dictionary)."""
        text = self.tree(self.source_args, code_options)
        if self.entry.get("builtin_sample") and text != self.tree([str(self.input)], code_options):
            raise CheckFailure(f"{self.input.name} no longer matches the converter's built-in sample")
        value = (merged([document, *map(load_json, self.more_inputs)], every_item="--all-items" in self.edit_args)
                 if self.all_items else document)
        for token in pointer_tokens(self.entry.get("root", "")):
            value = value[0] if is_array(value) else member(value, token)
        return TreeReader(text).root(value)

    def samples(self, document):
        """Each sample's file and its JSON: the driver loads every one."""
        return [(self.input, document), *((path, load_json(path)) for path in self.more_inputs)]

    def generate(self, autosynthesize, declare_ivars, null_safe, modern=False, to_dictionary=False):
        """Writes Model.h and Model.m for one option set into its own directory."""
        directory = self.work / (f"synth{int(autosynthesize)}-ivars{int(declare_ivars)}-nullsafe{int(null_safe)}"
                                 f"-modern{int(modern)}-todict{int(to_dictionary)}")
        directory.mkdir(parents=True)
        options = (["--autosynthesize"] if autosynthesize else []) + (["--declare-ivars"] if declare_ivars else [])
        options += ["--null-safe"] if null_safe else []
        options += ["--modern"] if modern else []
        options += ["--to-dictionary"] if to_dictionary else []
        run([self.cli, *options, *self.edit_args, "--header", directory / "header.txt",
             "--source", directory / "source.txt", *self.source_args], "jsonvelmora-cli")
        # The texts carry no imports; a user adds them, and so does this.
        header = (directory / "header.txt").read_text(encoding="utf-8")
        source = (directory / "source.txt").read_text(encoding="utf-8")
        (directory / "Model.h").write_text("#import <Foundation/Foundation.h>\n\n" + header, encoding="utf-8")
        (directory / "Model.m").write_text("#import <Foundation/Foundation.h>\n#import \"Model.h\"\n\n" + source,
                                           encoding="utf-8")
        return directory


def gnustep_flags():
    gcc_include = subprocess.run(["gcc", "-print-file-name=include"], capture_output=True, text=True,
                                 check=True).stdout.strip()
    if not (Path(gcc_include) / "objc" / "objc.h").is_file():
        raise CheckFailure(f"objc/objc.h is not in {gcc_include}: is gobjc for this gcc installed?")
    return ["-fobjc-runtime=gcc", "-fconstant-string-class=NSConstantString", "-fobjc-exceptions",
            "-DGNUSTEP", "-DGNUSTEP_BASE_LIBRARY=1", "-DGNU_RUNTIME=1", "-D_NATIVE_OBJC_EXCEPTIONS",
            f"-I{gcc_include}", "-I/usr/include/GNUstep", "-Wall", "-Werror", "-ferror-limit=0"]


# Where the Foundation headers are kept precompiled, one file per set of flags
# (--pch-dir): they are most of what each clang run under GNUstep parses.
PCH_DIR = None


@functools.cache
def clang_and_foundation():
    """What a precompiled Foundation depends on besides the flags: the clang binary (its path and
    time, which change with its version; cheaper than starting it) and the header's time."""
    clang = Path(shutil.which("clang")).resolve()
    foundation = Path("/usr/include/GNUstep/Foundation/Foundation.h")
    return f"{clang}\0{clang.stat().st_mtime_ns}\0{foundation.stat().st_mtime_ns}"


def precompiled_foundation(flags):
    """The flags with GNUstep's Foundation precompiled under exactly those flags, made the first
    time they are asked for; as they are without a --pch-dir."""
    if PCH_DIR is None:
        return flags
    key = hashlib.sha256("\0".join([clang_and_foundation(), *flags]).encode()).hexdigest()[:16]
    pch = PCH_DIR / f"Foundation-{key}.pch"
    if not pch.is_file():
        PCH_DIR.mkdir(parents=True, exist_ok=True)
        made = PCH_DIR / f"{pch.name}.{os.getpid()}"
        # clang remembers the time of the file it precompiled: each precompiled file has its own.
        source = PCH_DIR / f"{pch.stem}.{os.getpid()}.h"
        source.write_text("#import <Foundation/Foundation.h>\n", encoding="utf-8")
        run(["clang", *flags, "-x", "objective-c-header", str(source), "-o", str(made)], "precompiling Foundation")
        # Two cases may make it at once: each writes its own file and moves it in whole.
        os.replace(made, pch)
    return [*flags, "-include-pch", str(pch)]


def compile_and_run(case, root, document, directory, flags, null_safe, to_dictionary=False):
    """Builds and runs the driver on each sample: the number of checks it passed and of the spoiled
    runs among them."""
    run(["clang", *precompiled_foundation([*flags, *MODEL_WARNINGS]), "-c", "Model.m", "-o", "Model.o"],
        f"compiling {directory.name}/Model.m", cwd=directory)
    total_checks = total_runs = 0
    for sample, value in case.samples(document):
        driver, expected_checks, runs_text, runs, expected_written = write_driver(
            root, value, case.entry.get("root", ""), null_safe, case.all_items, to_dictionary, case.fixed)
        (directory / "driver.m").write_text(driver, encoding="utf-8")
        if runs:
            (directory / "runs.json").write_text(runs_text, encoding="utf-8")
        run(["clang", *precompiled_foundation([*flags, *DRIVER_FLAGS]), "-c", "driver.m", "-o", "driver.o"],
            f"compiling {directory.name}/driver.m", cwd=directory)
        run([*LINK, "Model.o", "driver.o", "-o", "driver", *LIBRARIES], "linking", cwd=directory)
        result = run(["./driver", str(sample), *(["runs.json"] if runs else [])], "the driver's checks",
                     cwd=directory)
        if result.stdout.strip() != f"{expected_checks} checks, 0 failed":
            raise CheckFailure(f"{sample.name}: the driver ran other checks than the {expected_checks} written:\n"
                               f"{result.stdout}")
        if expected_written is not None:
            written = without_nulls(json.loads((directory / "roundtrip.json").read_text(encoding="utf-8")))
            if not same_json(written, expected_written):
                raise CheckFailure(f"{directory.name}: the round trip of {sample.name} wrote\n{json.dumps(written)}\n"
                                   f"where the JSON holds\n{json.dumps(expected_written)}")
        total_checks += expected_checks
        total_runs += runs
    return total_checks, total_runs


def syntax_only_all(directories, flags, what):
    """One clang run that syntax-checks the Model.m of every directory."""
    if directories:
        run(["clang", "-fsyntax-only", *flags, *(str(d / "Model.m") for d in directories)], what)


def syntax_only(directory, flags, what, expected_errors=None):
    args = ["clang", "-fsyntax-only", *flags, "Model.m"]
    if expected_errors is None:
        run(args, what, cwd=directory)
        return
    # GNUstep's runtime has fragile instance variables: "@synthesize p = _p"
    # cannot create _p there, a hard error that no flag turns off. Every
    # @synthesize line must give exactly that error, and nothing else may.
    result = subprocess.run(args, cwd=directory, capture_output=True, text=True, errors="replace")
    errors = [line for line in result.stderr.splitlines() if "error:" in line]
    named = sorted(m.group(1) for m in map(SYNTHESIZE_NEEDS_IVAR.search, errors) if m)
    if len(named) != len(errors) or named != sorted(expected_errors):
        raise CheckFailure(f"{what}: expected only the missing-ivar errors for {sorted(expected_errors)}, got:\n"
                           f"{result.stderr}")


def synthesized_names(root):
    """Every property of every generated class, as the @synthesize lines name them."""
    names = [child.name for child in root.children]
    for child in root.children:
        if child.walked_object() is not None and not (is_object(child.value) and child.type in DICTIONARY_TYPES):
            names += synthesized_names(child)
    return names


def styled(entry, prefix):
    """The case once more under the naming style: names, classes and copy storage
    change, and the code must still compile and load."""
    return {**entry, "options": [*entry.get("options", []), "--style", "camel", "--class-prefix", prefix],
            "styled": True}


# Scalar types as the driver of value semantics changes them (to 0, or to 1 where 0 was).
VALUE_SCALAR_TYPES = SCALAR_TYPES | {"BOOL", "bool"}

# GNUstep Base 1.28's archivedDataWithRootObject:requiringSecureCoding:error: gives nil, so the
# driver of value semantics works the archiver by hand.
VALUE_ARCHIVING = r'''
static id archivedAndBack(id object, Class cls)
{
    NSMutableData *data = [NSMutableData data];
    NSKeyedArchiver *archiver = [[[NSKeyedArchiver alloc] initForWritingWithMutableData:data] autorelease];
    [archiver setRequiresSecureCoding:YES];
    [archiver encodeObject:object forKey:@"root"];
    [archiver finishEncoding];
    NSKeyedUnarchiver *unarchiver = [[[NSKeyedUnarchiver alloc] initForReadingWithData:data] autorelease];
    [unarchiver setRequiresSecureCoding:YES];
    id back = [unarchiver decodeObjectOfClass:cls forKey:@"root"];
    [unarchiver finishDecoding];
    return back;
}

'''


def value_semantics_driver(root, root_pointer, value):
    """The driver of --value-semantics code and its number of checks. Each object the root class
    reads (each object item of a root array) is archived with secure coding on and read back
    equal; its copy is equal, hashes alike and holds copies of its nested objects and of the first
    item of its arrays of objects; a copy with any one member changed is unequal; and its
    description names every member."""
    cls = root.item_class if is_array(value) else root.type
    lines = [f"static void checkValue({cls} *original, const char *path)", "{",
             f"    {cls} *back = archivedAndBack(original, [{cls} class]);",
             f"    {cls} *copy = [[original copy] autorelease];",
             *(["    NSString *text = [original description];"] if root.children else []),
             "    verdict(back != original && [back isEqual:original] && [original isEqual:back] && "
             '[back hash] == [original hash], path, [back description], @"read back equal");',
             "    verdict(copy != original && [copy isEqual:original] && [copy hash] == [original hash], path, "
             '[copy description], @"a copy equal, of the same hash");']
    checks = 2
    for child in root.children:
        name, said = child.name, ns_string(child.name)
        if child.is_class():
            lines.append(f"    verdict(original.{name} == nil || copy.{name} != original.{name}, path, {said}, "
                         '@"a nested object copied");')
            checks += 1
        elif child.has_item_class():
            lines.append(f"    verdict([original.{name} count] == 0 || [copy.{name} objectAtIndex:0] != "
                         f'[original.{name} objectAtIndex:0], path, {said}, @"an array\'s items copied");')
            checks += 1
        change = "0 : 1" if child.type in VALUE_SCALAR_TYPES else "nil : (id)[NSNull null]"
        lines += ["    {", f"        {cls} *changed = [[original copy] autorelease];",
                  f"        changed.{name} = original.{name} ? {change};",
                  f'        verdict(![changed isEqual:original], path, {said}, @"unequal once changed");', "    }",
                  f'    verdict([text rangeOfString:{ns_string("; " + child.name + " = ")}].location != NSNotFound, '
                  f'path, text, {ns_string("a description naming " + child.name)});']
        checks += 2
    lines.append("}")
    body = ["    id rootObject = json;"]
    for token in pointer_tokens(root_pointer):
        body.append("    rootObject = [rootObject isKindOfClass:[NSArray class]] ? [rootObject objectAtIndex:0] : "
                    f"[rootObject objectForKey:{ns_string(token)}];")
    body += ["    if (![rootObject isKindOfClass:[NSArray class]])",
             "        rootObject = [NSArray arrayWithObject:rootObject];",
             "    for (id item in rootObject)",
             "        if ([item isKindOfClass:[NSDictionary class]])",
             f'            checkValue([[[{cls} alloc] initWithDictionary:item] autorelease], "{cls}");']
    objects = sum(1 for element in value if is_object(element)) if is_array(value) else 1
    prologue, main_start = DRIVER_PROLOGUE.replace("%(WRITE_BACK)s\n", "").split("int main(", 1)
    driver = (prologue + VALUE_ARCHIVING + "\n".join(lines) + "\n\nint main(" + main_start + "\n".join(body) + "\n"
              + DRIVER_EPILOGUE)
    return driver, checks * objects


def check_value_semantics(case, document, gnustep, arc):
    """--value-semantics (with --fix, since names such as "class" or "hash" break what archiving and
    copying send) under ARC with every option set, and compiled and run under GNUstep's runtime."""
    values = copy.copy(case)
    values.edit_args = [*case.edit_args, "--value-semantics", "--fix", "--quiet"]
    values.work = case.work / "value-semantics"
    # The tree of the set the driver runs: null-safe, whose fixes may differ.
    root = values.structure(document, ["--null-safe"])
    directories = [values.generate(autosynthesize, declare_ivars, null_safe)
                   for (autosynthesize, declare_ivars), null_safe in itertools.product(OPTION_SETS, (False, True))]
    syntax_only_all(directories, arc, "value semantics: ARC syntax check")
    # Both options on and null-safe: the set GNUstep's runtime builds (see the docstring).
    directory = directories[1]
    # The objects the driver reads are the document's own, also when every item was read for the tree.
    value = document
    for token in pointer_tokens(case.entry.get("root", "")):
        value = value[0] if is_array(value) else member(value, token)
    driver, expected = value_semantics_driver(root, case.entry.get("root", ""), value)
    (directory / "values.m").write_text(driver, encoding="utf-8")
    run(["clang", *precompiled_foundation([*gnustep, *MODEL_WARNINGS]), "-c", "Model.m", "-o", "Model.o"], "compiling Model.m",
        cwd=directory)
    run(["clang", *precompiled_foundation([*gnustep, *DRIVER_FLAGS]), "-c", "values.m", "-o", "values.o"], "compiling values.m",
        cwd=directory)
    run([*LINK, "Model.o", "values.o", "-o", "values", *LIBRARIES], "linking values", cwd=directory)
    result = run(["./values", str(case.input)], "the value semantics checks", cwd=directory)
    if result.stdout.strip() != f"{expected} checks, 0 failed":
        raise CheckFailure(f"the value semantics driver ran other checks than the {expected} written:\n{result.stdout}")
    return ["value semantics: syntax clean under ARC with every option set",
            f"value semantics: compiled, linked and ran against GNUstep Base, {expected} checks passed"]


def check_case(entry, cli, work):
    if work.exists():
        shutil.rmtree(work)
    case = Case(entry, cli, work)
    document = load_json(case.input)
    root = case.structure(document)
    gnustep = gnustep_flags()
    arc = ["-fobjc-runtime=macosx", "-fobjc-arc", "-Wall", *MODEL_WARNINGS, "-Wnullability-completeness", "-Werror",
           f"-I{HERE / 'arc'}"]
    report = []
    arc_checked = []
    # Under the style, the set compiled and run and the set checked under ARC, each without the
    # modern header and the write-back, are enough.
    option_sets = OPTION_SETS[:2] if entry.get("styled") else OPTION_SETS
    generated_sets = [(null_safe, False, False) for null_safe in (False, True)] if entry.get("styled") else GENERATED_SETS
    for (autosynthesize, declare_ivars), (null_safe, modern, to_dictionary) in itertools.product(option_sets,
                                                                                                 generated_sets):
        directory = case.generate(autosynthesize, declare_ivars, null_safe, modern, to_dictionary)
        label = (f"autosynthesize={'on' if autosynthesize else 'off'}, declare-ivars={'on' if declare_ivars else 'off'}"
                 f", null-safe={'on' if null_safe else 'off'}, modern={'on' if modern else 'off'}"
                 f", to-dictionary={'on' if to_dictionary else 'off'}")
        if autosynthesize and declare_ivars and modern == to_dictionary:
            code_options = (["--null-safe"] if null_safe else []) + (["--to-dictionary"] if to_dictionary else [])
            report += build_runtime(case, entry, case.structure(document, code_options), document, directory,
                                    gnustep, label, null_safe, to_dictionary)
            continue
        arc_checked.append(directory)
        if modern or to_dictionary:
            continue
        missing_ivars = synthesized_names(root) if autosynthesize else None
        syntax_only(directory, precompiled_foundation([*gnustep, *MODEL_WARNINGS, "-Wno-objc-property-implementation"]),
                    f"{label}: GNUstep syntax check", missing_ivars)
        report.append(f"{label}: syntax clean under GNUstep's runtime"
                      + (" (only the expected missing-ivar errors)" if missing_ivars else ""))
    syntax_only_all(arc_checked, arc, "ARC syntax check")
    report.append(f"{len(arc_checked)} option sets: syntax clean under ARC with -Wnullability-completeness")
    if "no_value_semantics" not in entry and not entry.get("styled"):
        report += check_value_semantics(case, document, gnustep, arc)
    if entry.get("styled"):
        report += check_every_option(case, entry, document, gnustep)
    if "checked_runs" in entry:
        report += check_reading(case, entry, gnustep)
    return report


# The driver of the checked reading (--validate): each run of checked_runs.json
# read by the root class through modelWithDictionary:error: and through
# modelWithJSONData:error:. A bad dictionary must give nil and the error that
# names its value; a good one a model that writes back the dictionary without
# its nulls, and, where asked, what initWithDictionary: reads from it.
CHECKED_DRIVER = r'''#import <Foundation/Foundation.h>
#import "Model.h"
#include <stdio.h>

static unsigned checks, failures;

static void verdict(BOOL ok, NSString *run, id what)
{
    checks++;
    if (!ok) {
        failures++;
        fprintf(stderr, "%s: %s\n", [run UTF8String], [[what description] UTF8String]);
    }
}

int main(void)
{
    NSAutoreleasePool *pool = [NSAutoreleasePool new];
    NSArray *runs = [NSJSONSerialization JSONObjectWithData:[NSData dataWithContentsOfFile:@"checked_runs.json"]
                                                    options:0 error:NULL];
    for (NSDictionary *run in runs) {
        NSDictionary *dict = [run objectForKey:@"dict"];
        NSString *pointer = [run objectForKey:@"pointer"];
        NSData *data = [NSJSONSerialization dataWithJSONObject:dict options:0 error:NULL];
        for (int way = 0; way < 2; ++way) {
            NSError *error = nil;
            ROOT *model = way == 0 ? [ROOT modelWithDictionary:dict error:&error]
                                   : [ROOT modelWithJSONData:data error:&error];
            NSString *at = [[run objectForKey:@"label"] stringByAppendingString:way == 0 ? @", a dictionary" : @", JSON data"];
            if (pointer != nil) {
                verdict(model == nil, at, @"gave a model");
                verdict([[error domain] isEqual:@"JVModelError"], at, [error domain]);
                verdict([[[error userInfo] objectForKey:@"JVPointer"] isEqual:pointer], at, [error userInfo]);
                verdict([[error localizedDescription] isEqual:[run objectForKey:@"says"]], at, [error localizedDescription]);
                continue;
            }
            verdict(model != nil, at, [error description]);
            NSData *written = [model JSONDataWithError:&error];
            id back = written ? [NSJSONSerialization JSONObjectWithData:written options:0 error:NULL] : nil;
            verdict([back isEqual:[run objectForKey:@"written"]], at, back);
            if ([run objectForKey:@"same_as_init"] != nil) {
                ROOT *plain = [[[ROOT alloc] initWithDictionary:dict] autorelease];
                verdict([[model dictionaryRepresentation] isEqual:[plain dictionaryRepresentation]], at,
                        [model dictionaryRepresentation]);
            }
        }
    }
    printf("%u checks, %u failed\n", checks, failures);
    [pool release];
    return failures ? 1 : 0;
}
'''


def changed(document, change):
    """A copy of document with one change: a member or item removed, or set to a value."""
    document = copy.deepcopy(document)
    pointer = change.get("remove", change.get("set"))
    *path, last = pointer_tokens(pointer)
    holder = document
    for token in path:
        holder = holder[int(token)] if isinstance(holder, list) else holder[token]
    key = int(last) if isinstance(holder, list) else last
    if "remove" in change:
        del holder[key]
    else:
        holder[key] = change["to"]
    return document


def check_reading(case, entry, gnustep):
    """The checked reading (checked_runs: the case's options hold --validate), modern with the
    write-back, with and without null-safe initializers, compiled and run under GNUstep."""
    document = json.loads(case.input.read_text(encoding="utf-8"))
    runs = []
    for change in entry["checked_runs"]:
        read = changed(document, change)
        label = " ".join(f"{k} {json.dumps(v)}" for k, v in change.items() if k in ("remove", "set", "to"))
        runs.append({"label": label, "dict": read,
                     **{k: change[k] for k in ("pointer", "says", "same_as_init") if k in change},
                     **({} if "pointer" in change else {"written": without_nulls(read)})})
    report = []
    for null_safe in (False, True):
        reading = copy.copy(case)
        reading.work = case.work / "checked-reading"
        directory = reading.generate(True, True, null_safe, True, True)
        header = (directory / "Model.h").read_text(encoding="utf-8")
        root = re.findall(r"^@interface (\S+) : NSObject$", header, re.MULTILINE)[-1]
        (directory / "checked_runs.json").write_text(json.dumps(runs), encoding="utf-8")
        (directory / "checked.m").write_text(CHECKED_DRIVER.replace("ROOT", root), encoding="utf-8")
        run(["clang", *precompiled_foundation([*gnustep, *MODEL_WARNINGS]), "-c", "Model.m", "-o", "Model.o"],
            "compiling Model.m", cwd=directory)
        run(["clang", *precompiled_foundation([*gnustep, *DRIVER_FLAGS]), "-c", "checked.m", "-o", "checked.o"],
            "compiling checked.m", cwd=directory)
        run([*LINK, "Model.o", "checked.o", "-o", "checked", *LIBRARIES], "linking checked", cwd=directory)
        result = run(["./checked"], "the checked reading's runs", cwd=directory)
        report.append(f"checked reading, null-safe={'on' if null_safe else 'off'}: {len(runs)} runs, "
                      f"{result.stdout.strip()}")
    return report


def check_every_option(case, entry, document, gnustep):
    """The styled case once more with every code option on besides: --fix, --all-items, --null-safe,
    --modern, --to-dictionary and --value-semantics (but where the case's edits keep a name value
    semantics cannot take), built, run and written back under GNUstep."""
    every = copy.copy(case)
    added = ["--fix", "--all-items"] + ([] if "no_value_semantics" in entry else ["--value-semantics"])
    every.edit_args = [*case.edit_args, *(option for option in added if option not in case.edit_args)]
    every.all_items = every.fixed = True
    every.work = case.work / "every-option"
    directory = every.generate(True, True, True, True, True)
    root = every.structure(document, ["--null-safe", "--to-dictionary"])
    return build_runtime(every, entry, root, document, directory, gnustep,
                         f"every option ({' '.join(added)} and all the others)", True, True)


def build_runtime(case, entry, root, document, directory, gnustep, label, null_safe, to_dictionary):
    """The option set with both code options on, built and run under GNUstep."""
    builds = [("", gnustep)]
    if entry.get("trigraphs"):
        builds.append((f" again with {' '.join(TRIGRAPH_FLAGS)},", [*gnustep, *TRIGRAPH_FLAGS]))
    report = []
    if entry.get("loads_only_null_safe") and not null_safe:
        # Items of another class than the sample's raise in plain code: that is what null-safe mends.
        for again, flags in builds:
            syntax_only(directory, precompiled_foundation([*flags, *MODEL_WARNINGS]), f"{label}:{again} GNUstep syntax check")
            report.append(f"{label}:{again} syntax clean under GNUstep's runtime (items it cannot load)")
        return report
    for again, flags in builds:
        checks, runs = compile_and_run(case, root, document, directory, flags, null_safe, to_dictionary)
        report.append(f"{label}:{again} compiled, linked and ran against GNUstep Base, {checks} checks passed"
                      + (f" on the JSON and {runs} spoiled copies of it" if runs else ""))
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, type=Path, help="the jsonvelmora-cli binary")
    parser.add_argument("--work", required=True, type=Path, help="scratch directory for this case")
    parser.add_argument("--styled", metavar="PREFIX",
                        help="run the case with --style camel --class-prefix PREFIX added")
    parser.add_argument("--pch-dir", type=Path, help="where to keep GNUstep's Foundation precompiled")
    parser.add_argument("case", help="name of the case in cases.json")
    args = parser.parse_args()
    global PCH_DIR
    PCH_DIR = args.pch_dir.resolve() if args.pch_dir else None
    cases = {c["name"]: c for c in json.loads((HERE / "cases.json").read_text(encoding="utf-8"))}
    if args.case not in cases:
        parser.error(f"no case {args.case!r} in cases.json")
    entry = styled(cases[args.case], args.styled) if args.styled else cases[args.case]
    try:
        for line in check_case(entry, args.cli.resolve(), args.work.resolve()):
            print(line)
    except CheckFailure as failure:
        print(f"FAIL {args.case}: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
