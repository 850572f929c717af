#pragma once

#include "objc/codeoptions.h"
#include "editlayer.h"
#include "json/parseerror.h"
#include "structurerecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

// A sample of a project after its first: a file, by a path relative to the
// project file, or the text itself.
struct ProjectSample {
    std::optional<std::string> path;
    std::optional<std::string> text;
};

// What a project file keeps of a conversion, so that it can be made again:
// the sample (a file, by a path relative to the project file, or the text
// itself), the root, Read all items, the code options, the user's edits by
// pointer, the structure the edits were made on, and the wizard step shown.
struct Project {
    static constexpr int kFormatVersion = 1;
    // Far beyond the structure record of any document the structure budget lets
    // through with its edits; a project holding its sample text may not be larger.
    static constexpr std::size_t kMostFileBytes = std::size_t{64} << 20;

    std::optional<std::string> samplePath;   // '/'-separated, relative to the project file's folder
    std::optional<std::string> sampleText;   // when the sample is no file (pasted, standard input)
    std::vector<ProjectSample> moreSamples;  // the other samples of the same API, in order
    std::string root;                        // JSON Pointer from the top value
    bool allItems = false;
    CodeFormats codeOptions = defaultCodeFormats();
    std::string step = "code";  // "source", "structure", "naming" or "code"
    EditLayer edits;
    StructureRecord structure;
};

// The text of a project file: JSON, two spaces a level, fields in a fixed
// order and edits in the order of their pointers, so that it diffs well.
// Nothing, with `why`, when a text in it is not UTF-8 or it would be larger
// than kMostFileBytes.
std::optional<std::string> projectText(const Project& project, Message& why);

// Reads a project file's text (a UTF-8 byte order mark before it is skipped).
// Nothing, with `error` placed where the reader stopped, when it is not JSON,
// has another format version, lacks a field it needs, holds a field of the
// wrong kind, an unknown one or one twice, or a sample path that names no file.
std::optional<Project> readProject(std::string_view text, ParseError& error);

// Whether a step name is one a project file may hold.
bool isProjectStep(std::string_view step);

}  // namespace jsonvelmora
