#include "converter.h"

#include "hazardwarnings.h"

#include "../model/applyfixes.h"
#include "../model/jsonvelmora.h"
#include "../model/nodepointer.h"
#include "../model/samplejson.h"
#include "../model/structurepointer.h"
#include "../model/structuretree.h"
#include "../model/structurewalk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::optional<std::string> ReadInput(const std::string& file, std::istream& in, std::ostream& err)
{
    if (file == "-") {
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    }
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) {
        err << file << ": cannot read: " << std::strerror(errno) << "\n";
        return std::nullopt;
    }
    // Read in one piece into a string of the file's size: documents can be large.
    std::string text(static_cast<std::size_t>(stream.tellg()), '\0');
    stream.seekg(0);
    if (!stream.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        err << file << ": cannot read: " << std::strerror(errno) << "\n";
        return std::nullopt;
    }
    return text;
}

std::string JoinList(const LineList* list)
{
    if (list == nullptr)
        return "-";
    std::string joined;
    for (std::size_t i = 0; i < list->size(); ++i)
        joined += (i == 0 ? "" : "|") + (*list)[i];
    return joined;
}

void PrintTree(const StructureNode& root, std::ostream& out)
{
    std::vector<std::pair<const StructureNode*, std::size_t>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        const TJSONTreeTag& tag = *node->tag;
        out << std::string(2 * depth, ' ') << node->text << '\t' << tag.GeneratedName << '\t' << tag.GeneratedType
            << '\t' << tag.StorageType << '\t' << tag.ArrayItemType << '\t' << JoinList(tag.GeneratedTypeList.get())
            << '\t' << JoinList(tag.StorageTypeList.get()) << '\n';
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(*child, depth + 1);
    }
}

std::string* EditedField(TJSONTreeTag& tag, TagEdit::Field field)
{
    switch (field) {
    case TagEdit::Name: return &tag.GeneratedName;
    case TagEdit::Type: return &tag.GeneratedType;
    case TagEdit::Storage: return &tag.StorageType;
    case TagEdit::ItemClass: return &tag.ArrayItemType;
    }
    return nullptr;
}

// A text written in full to a new file beside its target, waiting to be renamed
// into place.
struct PendingFile {
    std::string target;
    std::string temporary;
};

bool WriteTemporary(const std::string& path, const LineList& lines, std::vector<PendingFile>& pending,
                    std::ostream& err)
{
    // A directory in the way would only show when renaming, after other files
    // may have been replaced; say so before anything is written.
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
        err << path << ": cannot write: " << std::strerror(EISDIR) << "\n";
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        err << path << ": cannot write: " << std::strerror(errno) << "\n";
        return false;
    }
    pending.push_back({path, temporary});
    // mkstemp makes the file private; give it the usual mode of a new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        err << path << ": cannot write: " << std::strerror(errno) << "\n";
        close(fd);
        return false;
    }
    bool written = true;
    for (const std::string& line : lines) {
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fputc('\n', file) == EOF) {
            written = false;
            break;
        }
    }
    const int writeErrno = errno;
    if (std::fclose(file) != 0 || !written) {
        err << path << ": cannot write: " << std::strerror(written ? errno : writeErrno) << "\n";
        return false;
    }
    return true;
}

// Writes every (path, lines) pair to its file, each whole or not at all: all
// texts are written to temporary files first and renamed into place only when
// every one of them was written.
bool WriteFiles(const std::vector<std::pair<std::string, const LineList*>>& files, std::ostream& err)
{
    std::vector<PendingFile> pending;
    bool ok = true;
    for (const auto& [path, lines] : files) {
        if (!(ok = WriteTemporary(path, *lines, pending, err)))
            break;
    }
    for (const PendingFile& file : pending) {
        if (ok && std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            err << file.target << ": cannot write: " << std::strerror(errno) << "\n";
            ok = false;
        }
        if (!ok)
            std::remove(file.temporary.c_str());
    }
    return ok;
}

void PrintLines(const LineList& lines, std::ostream& out)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

class Converter {
public:
    Converter(const CliOptions& options, std::ostream& err) : m_options(options), m_err(err) {}

    int run(std::istream& in, std::ostream& out)
    {
        std::optional<std::string> text =
            m_options.sample ? std::string(kSampleJSON) : ReadInput(m_options.file, in, m_err);
        if (!text)
            return 1;
        m_model.sourceJSONText = std::move(*text);
        m_model.BuildJSONStructure();
        if (!m_model.jsonObject) {
            const ParseError& error = *m_model.parseError;
            m_err << m_options.file << ':' << error.line << ':' << error.column << ": " << error.reason << "\n";
            return 1;
        }
        FillStructureTree(m_model.jsonTags, m_model.jsonObject, "Root", m_model.jsonObject, m_preview, nullptr);
        if (!chooseRoot())
            return 1;
        if (m_options.fix)
            ApplyFixes(*m_selected.Item(0));
        if (!applyEdits())
            return 1;
        if (!m_options.quiet)
            WarnOfHazards(CheckHazards(*m_selected.Item(0)), m_options.file, NodePointer(*m_rootNode), m_err);
        if (m_options.tree) {
            PrintTree(*m_selected.Item(0), out);
            return 0;
        }
        m_model.GenerateCode(m_selected.Item(0), {m_options.autosynthesize, m_options.declareIvars});
        return writeCode(out) ? 0 : 1;
    }

private:
    StructureNode* find(const std::string& option, const std::string& pointer)
    {
        std::string why;
        StructureNode* node = FindByPointer(m_preview, pointer, why);
        if (node == nullptr)
            m_err << option << " \"" << pointer << "\": " << why << "\n";
        return node;
    }

    // As choosing a node in the structure preview and going on to the naming step.
    bool chooseRoot()
    {
        m_rootNode = find("--root", m_options.root);
        if (m_rootNode == nullptr)
            return false;
        if (ValueKindOf(m_rootNode->tag->Value) != vkObject) {
            m_err << "--root \"" << m_options.root << "\": names no object node\n";
            return false;
        }
        m_model.selectRootTag = m_rootNode->tag;
        const TJSONTreeTag& root = *m_model.selectRootTag;
        FillStructureTree(m_model.jsonTags, root.SelfObject, root.Key, root.SelfObject, m_selected, nullptr);
        m_model.BuildEditableGrids(m_selected.Item(0));
        return true;
    }

    bool applyEdits()
    {
        for (const TagEdit& edit : m_options.edits) {
            static const char* const names[] = {"--name", "--type", "--storage", "--item-class"};
            StructureNode* node = find(names[edit.field], edit.pointer);
            if (node == nullptr)
                return false;
            StructureNode* target = SamePlace(*m_rootNode, *node, *m_selected.Item(0));
            if (target == nullptr) {
                m_err << names[edit.field] << " \"" << edit.pointer << "\": not in the tree of the chosen root\n";
                return false;
            }
            *EditedField(*target->tag, edit.field) = edit.text;
        }
        return true;
    }

    bool writeCode(std::ostream& out)
    {
        std::vector<std::pair<std::string, const LineList*>> files;
        if (!m_options.headerFile.empty())
            files.emplace_back(m_options.headerFile, &m_model.header);
        if (!m_options.sourceFile.empty())
            files.emplace_back(m_options.sourceFile, &m_model.source);
        if (!WriteFiles(files, m_err))
            return false;
        if (m_options.headerFile.empty())
            PrintLines(m_model.header, out);
        if (m_options.sourceFile.empty())
            PrintLines(m_model.source, out);
        return true;
    }

    const CliOptions& m_options;
    std::ostream& m_err;
    TJSONVelmora m_model;
    StructureTree m_preview;   // the whole document
    StructureTree m_selected;  // the chosen root's tree
    StructureNode* m_rootNode = nullptr;
};

}  // namespace

int RunConverter(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
{
    return Converter(options, err).run(in, out);
}
