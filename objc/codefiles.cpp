/*
 * Makes whole files of a class's header or implementation lines: an import and a blank line go in
 * front, then fileText joins the lines into text. sourceFileLines does not check the root class's
 * name itself; codeFileNameProblem is the check for that.
 */
#include "codefiles.h"

#include "templates.h"

namespace jsonvelmora {

namespace {

LineList withImport(std::string import, const LineList& lines)
{
    LineList file;
    // Two more than the lines given, for the import and the blank line, so that filling the file
    // never reallocates.
    file.reserve(lines.size() + 2);
    file.push_back(std::move(import));
    file.emplace_back();
    file.insert(file.end(), lines.begin(), lines.end());
    return file;
}

}  // namespace

LineList headerFileLines(const LineList& header)
{
    return withImport(fillTemplate(templates::kFoundationImport), header);
}

LineList sourceFileLines(const LineList& source, std::string_view rootClass)
{
    return withImport(fillTemplate(templates::kHeaderImport, rootClass), source);
}

std::string fileText(const LineList& lines)
{
    // No lines give an empty text; the lines "a" and "" give "a\n\n", so the last line is ended
    // too.
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::optional<Message> codeFileNameProblem(std::string_view rootClass)
{
    if (rootClass.empty())
        return Message(WINDOW_TEXT("CoreMessage", "the root class has no name"));
    if (rootClass == "." || rootClass == "..")
        return Message(WINDOW_TEXT("CoreMessage", "the root class name \"%1\" names a folder"),
                       {std::string(rootClass)});
    // A slash would reach into another folder, and #import "..." ends at a
    // quote or a line break; a NUL ends every file name.
    for (const char c : rootClass) {
        if (c == '/' || c == '"' || c == '\n' || c == '\r' || c == '\0')
            return Message(
                WINDOW_TEXT("CoreMessage", "the root class name may not hold a slash, a quote, a line break or a NUL"));
    }
    return std::nullopt;
}

}  // namespace jsonvelmora
