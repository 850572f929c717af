#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// The naming rule of every suggested fix, in one place:
// - A name that is no identifier is split into words at every character other
//   than an ASCII letter, digit or '_', and the words are joined with the first
//   letter of each later word raised: "first-name" becomes "firstName",
//   "@type" "type", "a b" "aB". Non-ASCII letters separate words too
//   ("größe" becomes "grE"); a name with no ASCII letter or digit left becomes
//   the fallback.
// - A name that starts with a digit gets a leading '_': "2fa" becomes "_2fa".
// - A property name C reserves ("__x", "_X") loses its leading underscores
//   ("__proto__" becomes "proto__", "__" the fallback).
// - A property name the compiler refuses gets "_" appended ("description"
//   becomes "description_", "for" "for_"): a word appended could make another
//   refused name ("int" and "Value" make "intValue"); an object property in one
//   of ARC's owning families gets "the" in front ("newItems" becomes "theNewItems").
// - A class name the compiler refuses gets "T" in front ("NSString" becomes
//   "TNSString", "item" "Titem").
// - A name already taken gets the first free number from 2 on: "id", "id2", "id3".
// The rules apply in this order, so a fix is always a name the compiler takes.
// The key the initializer looks up never changes.
//
// Under the camel naming style the fixes keep to it and add no "_" of their
// own: '_' separates words like any other character ("new_id" becomes
// "newId", "__proto__" "proto"), a refused property name gets "the" in front
// as an owning one does ("description" becomes "theDescription", "for"
// "theFor"), and a class name made anew starts with a capital and the style's
// prefix ("größe" becomes "TWGrE" under the prefix "TW"). Only a leading digit still gets its '_'.

// How the fixes name: as above, or in the camel naming style with its class prefix.
struct FixNaming {
    bool camel = false;
    std::string classPrefix;
    // Whether a member whose type a fix changes takes the style's copy storage.
    bool copyStorage = false;
};

// A readable identifier made from text by the first two rules.
std::string identifierFrom(std::string_view text, std::string_view fallback, bool camel = false);

// A property name made from name that the compiler takes; objectTyped says
// whether ARC's owning families apply.
std::string propertyNameFrom(std::string_view name, bool objectTyped, const FixNaming& naming = {});

// A class name made from name that the compiler takes.
std::string classNameFrom(std::string_view name, const FixNaming& naming = {});

// base, or base with the first number from `next` on (2 at first) that taken()
// does not refuse appended; `next` is left past the number used, so that many
// names from one base cost no more than one each.
std::string firstFree(const std::string& base, const std::function<bool(std::string_view)>& taken, int& next);

}  // namespace jsonvelmora
