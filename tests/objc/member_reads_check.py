#!/usr/bin/env python3
"""Proves that defaults and fallback keys read as the converter's options give them.

The converter writes the classes of inputs/member_reads.json with a default on
members of every kind a default suits and fallback keys on a plain member, a
nested class and an array of objects, under four option sets (plain,
--null-safe, --to-dictionary, and --null-safe --to-dictionary --modern). Each
is compiled and linked against GNUstep Base and run with the driver below,
which reads dictionaries where the keys are missing, null, present, or only
under a fallback key, and where the caller's dictionary must stay as it was;
under --null-safe values of another class read as missing, and under
--to-dictionary a member read from a fallback key is written back under its own
key. Each set is also syntax-checked under ARC.
"""
import argparse
import shutil
import subprocess
import sys
from pathlib import Path

import objc_check
from objc_check import CheckFailure, run

HERE = Path(__file__).resolve().parent

EDITS = [
    "--default", "/count", "0", "--default", "/ratio", "-2.5e3", "--default", "/on", "false",
    "--default", "/name", '"n\\"q?"', "--default", "/tags", "[]",
    "--type", "/meta", "NSDictionary", "--default", "/meta", '{"k":2}',
    "--fallback-key", "/avatar_url", "avatarUrl", "--fallback-key", "/avatar_url", "avatar",
    "--fallback-key", "/user", "person", "--fallback-key", "/items", "entries",
    "--type", "/big", "unsigned long long", "--default", "/big", "18446744073709551615",
    "--type", "/any", "id", "--default", "/any", '"s"',
    "--autosynthesize", "--declare-ivars", "--quiet",
]

OPTION_SETS = {
    "plain": [],
    "null_safe": ["--null-safe"],
    "to_dictionary": ["--to-dictionary"],
    "every_option": ["--null-safe", "--to-dictionary", "--modern"],
}

DRIVER = r'''#import <Foundation/Foundation.h>
#import "Model.h"
#include <stdio.h>
#include <string.h>

static int checks = 0;
static int failed = 0;

#define CHECK(condition)                                                               \
    do {                                                                               \
        ++checks;                                                                      \
        if (!(condition)) {                                                            \
            ++failed;                                                                  \
            fprintf(stderr, "line %d: %s\n", __LINE__, #condition);                     \
        }                                                                              \
    } while (0)

static NSDictionary* parse(const char* text)
{
    return [NSJSONSerialization JSONObjectWithData:[NSData dataWithBytes:text length:strlen(text)] options:0 error:NULL];
}

static TRoot* read(const char* text)
{
    return [[TRoot alloc] initWithDictionary:parse(text)];
}

static void expectDefaults(TRoot* root)
{
    CHECK(root.count == 0);
    CHECK(root.ratio == -2.5e3);
    CHECK(root.on == NO);
    CHECK([root.name isEqualToString:@"n\"q?"]);
    CHECK([root.tags isKindOfClass:[NSArray class]] && [root.tags count] == 0);
    CHECK([root.meta isEqual:[NSDictionary dictionaryWithObject:[NSNumber numberWithInt:2] forKey:@"k"]]);
    CHECK(root.big == 18446744073709551615ULL);
    CHECK([root.any isEqual:@"s"]);
}

int main(void)
{
    @autoreleasepool {
        // Missing, then null: every default.
        expectDefaults(read("{}"));
        expectDefaults(read("{\"count\":null,\"ratio\":null,\"on\":null,\"name\":null,\"tags\":null,\"meta\":null,"
                            "\"big\":null,\"any\":null}"));
        // Present: the values, not the defaults.
        TRoot* given = read("{\"count\":5,\"ratio\":0.5,\"on\":true,\"name\":\"y\",\"tags\":[\"b\"],\"meta\":{},"
                            "\"big\":7,\"any\":1}");
        CHECK(given.count == 5);
        CHECK(given.ratio == 0.5);
        CHECK(given.on == YES);
        CHECK([given.name isEqualToString:@"y"]);
        CHECK([given.tags count] == 1);
        CHECK([given.meta count] == 0);
        CHECK(given.big == 7);
        CHECK([given.any isEqual:[NSNumber numberWithInt:1]]);

        // Fallback keys in order, only where the own key is missing.
        CHECK([read("{\"avatarUrl\":\"second\",\"avatar\":\"third\"}").avatar_url isEqualToString:@"second"]);
        CHECK([read("{\"avatar_url\":null,\"avatarUrl\":null,\"avatar\":\"third\"}").avatar_url
            isEqualToString:@"third"]);
        CHECK([read("{\"avatar_url\":\"own\",\"avatarUrl\":\"second\"}").avatar_url isEqualToString:@"own"]);
        CHECK(read("{\"avatar\":null}").avatar_url == nil);
        TRoot* moved = read("{\"person\":{\"uid\":4},\"entries\":[{\"q\":5},{\"q\":6}]}");
        CHECK(moved.user.uid == 4);
        CHECK([moved.items count] == 2 && [[moved.items objectAtIndex:1] q] == 6);

        // The caller's dictionary stays as it was.
        NSDictionary* callers = parse("{\"avatar\":\"third\"}");
        CHECK([read("{\"avatar\":\"third\"}").avatar_url isEqualToString:@"third"]);
        [[TRoot alloc] initWithDictionary:callers];
        CHECK([callers count] == 1 && [callers objectForKey:@"avatar_url"] == nil);
#ifdef NULL_SAFE
        // A value of another class reads as missing: the default.
        expectDefaults(read("{\"count\":\"x\",\"ratio\":\"x\",\"on\":\"x\",\"name\":5,\"tags\":{},\"meta\":[],"
                            "\"big\":\"x\"}"));
#endif
#ifdef TO_DICTIONARY
        // The write-back writes a member read from a fallback key under its own key.
        NSDictionary* written = [read("{\"avatarUrl\":\"second\"}") dictionaryRepresentation];
        CHECK([[written objectForKey:@"avatar_url"] isEqualToString:@"second"]);
        CHECK([written objectForKey:@"avatarUrl"] == nil);
        CHECK([[written objectForKey:@"count"] isEqual:[NSNumber numberWithInt:0]]);
#endif
        printf("%d checks, %d failed\n", checks, failed);
        return failed != 0;
    }
}
'''


def build_and_run(cli, directory, options, gnustep):
    directory.mkdir(parents=True)
    run([str(cli), str(HERE / "inputs" / "member_reads.json"), *EDITS, *options, "--header", "Model.h",
         "--source", "Model.m"], "generating", cwd=directory)
    source = (directory / "Model.m").read_text(encoding="utf-8")
    (directory / "Model.m").write_text('#import "Model.h"\n\n' + source, encoding="utf-8")
    header = (directory / "Model.h").read_text(encoding="utf-8")
    (directory / "Model.h").write_text("#import <Foundation/Foundation.h>\n\n" + header, encoding="utf-8")
    (directory / "driver.m").write_text(DRIVER, encoding="utf-8")
    defines = (["-DNULL_SAFE"] if "--null-safe" in options else []) + \
        (["-DTO_DICTIONARY"] if "--to-dictionary" in options else [])
    model_flags = objc_check.precompiled_foundation([*gnustep, *objc_check.MODEL_WARNINGS])
    run(["clang", *model_flags, "-c", "Model.m", "-o", "Model.o"], "compiling Model.m", cwd=directory)
    driver_flags = objc_check.precompiled_foundation([*gnustep, *objc_check.DRIVER_FLAGS])
    run(["clang", *driver_flags, *defines, "-c", "driver.m", "-o", "driver.o"], "compiling driver.m", cwd=directory)
    run([*objc_check.LINK, "Model.o", "driver.o", "-o", "driver", *objc_check.LIBRARIES], "linking", cwd=directory)
    result = subprocess.run(["./driver"], cwd=directory, capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout.strip().endswith(" 0 failed"):
        raise CheckFailure(f"{directory.name}: the driver failed:\n{result.stdout}{result.stderr}")
    return result.stdout.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, type=Path, help="the jsonvelmora-cli binary")
    parser.add_argument("--work", required=True, type=Path, help="scratch directory")
    parser.add_argument("--pch-dir", type=Path, help="where to keep GNUstep's Foundation precompiled")
    args = parser.parse_args()
    objc_check.PCH_DIR = args.pch_dir.resolve() if args.pch_dir else None
    work = args.work.resolve()
    if work.exists():
        shutil.rmtree(work)
    gnustep = objc_check.gnustep_flags()
    arc = ["-fobjc-runtime=macosx", "-fobjc-arc", "-Wall", *objc_check.MODEL_WARNINGS, "-Wnullability-completeness",
           "-Werror", f"-I{HERE / 'arc'}"]
    try:
        for name, options in OPTION_SETS.items():
            print(f"{name}: {build_and_run(args.cli.resolve(), work / name, options, gnustep)}")
        objc_check.syntax_only_all([work / name for name in OPTION_SETS], arc, "ARC syntax check")
        print(f"{len(OPTION_SETS)} option sets: syntax clean under ARC with -Wnullability-completeness")
    except CheckFailure as failure:
        print(f"FAIL member_reads: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
