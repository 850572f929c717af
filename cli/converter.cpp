#include "converter.h"

#include "hazardwarnings.h"
#include "inputtext.h"
#include "outputfiles.h"
#include "printablename.h"

#include "../emitter/classemitter.h"
#include "../emitter/codefiles.h"
#include "../model/applyfixes.h"
#include "../model/jsonparser.h"
#include "../model/sampledocument.h"
#include "../model/nodepointer.h"
#include "../model/rootchoice.h"
#include "../model/samplejson.h"
#include "../model/structurepointer.h"
#include "../model/structuretree.h"
#include "../model/structurewalk.h"
#include "../model/textencoding.h"

#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A field of a --tree line: backslash, tab, line feed and carriage return
// escaped, so that a node stays one line whatever its key holds.
std::string TreeField(std::string_view text)
{
    std::string field;
    field.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': field += "\\\\"; break;
        case '\t': field += "\\t"; break;
        case '\n': field += "\\n"; break;
        case '\r': field += "\\r"; break;
        default: field += c;
        }
    }
    return field;
}

std::string JoinList(const LineList* list)
{
    if (list == nullptr)
        return "-";
    std::string joined;
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "|" + std::string.
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0)
            joined += '|';
        joined += TreeField((*list)[i]);
    }
    return joined;
}

void PrintTree(const StructureNode& root, std::ostream& out)
{
    std::vector<std::pair<const StructureNode*, std::size_t>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        const JsonTreeTag& tag = *node->tag;
        out << std::string(2 * depth, ' ') << TreeField(node->text) << '\t' << TreeField(tag.GeneratedName) << '\t'
            << TreeField(tag.GeneratedType) << '\t' << TreeField(tag.StorageType) << '\t'
            << TreeField(tag.ArrayItemType) << '\t' << JoinList(tag.GeneratedTypeList.get()) << '\t'
            << JoinList(tag.StorageTypeList.get()) << '\n';
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(*child, depth + 1);
    }
}

CompactText* EditedField(JsonTreeTag& tag, TagEdit::Field field)
{
    switch (field) {
    case TagEdit::Name: return &tag.GeneratedName;
    case TagEdit::Type: return &tag.GeneratedType;
    case TagEdit::Storage: return &tag.StorageType;
    case TagEdit::ItemClass: return &tag.ArrayItemType;
    }
    return nullptr;
}

class Converter {
public:
    Converter(const CliOptions& options, std::ostream& err) : m_options(options), m_err(err) {}

    int run(std::istream& in, std::ostream& out)
    {
        if (!m_options.tree) {
            if (const int status = findOutputs())
                return status;
        }
        m_model.parseOptions.allItems = m_options.allItems;
        if (m_options.sample) {
            m_model.sourceJSONText = kSampleJSON;
            m_model.BuildJSONStructure();
        } else if (!parseInput(in)) {
            return 1;
        }
        if (!m_model.jsonObject) {
            const ParseError& error = *m_model.parseError;
            std::string place = m_options.file;
            if (error.located)
                place += ':' + std::to_string(error.line) + ':' + std::to_string(error.column);
            SayLine(m_err, place + ": " + error.reason);
            return 1;
        }
        FillStructureTree(m_model.jsonTags, m_model.jsonObject, "Root", m_model.jsonObject, m_preview, nullptr);
        if (!chooseRoot())
            return 1;
        if (m_options.fix)
            ApplyFixes(*m_chosen->Item(0), codeFormats());
        if (!applyEdits())
            return 1;
        if (!m_options.quiet)
            WarnOfHazards(CheckHazards(*m_chosen->Item(0), codeFormats()), m_options.file, NodePointer(*m_rootNode),
                          m_err);
        if (m_options.tree) {
            PrintTree(*m_chosen->Item(0), out);
            return 0;
        }
        return writeCode(out) ? 0 : 1;
    }

private:
    // The file the text is read from, where an output could name it: FILE, or the
    // regular file standard input comes from (`< i.json`).
    bool findInput(struct stat& input) const
    {
        if (m_options.sample)
            return false;
        if (m_options.file != "-")
            return stat(m_options.file.c_str(), &input) == 0;
        return fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode);
    }

    // Finds the files the texts go to before anything is read or written: 1 when
    // one cannot be written, 2 when two of them, or one and the input, are one file.
    int findOutputs()
    {
        const std::tuple<std::string, const std::string&, const std::string*> given[] = {
            {"--header", m_options.headerFile, &m_header}, {"--source", m_options.sourceFile, &m_source}};
        struct stat input {};
        const bool named = findInput(input);
        const char* const inputIs = m_options.file == "-" ? " names the file standard input comes from: "
                                                           : " names the input file: ";
        // A regular file that standard output goes to would be replaced under the
        // text still printed to it, or written over from its start.
        struct stat printed {};
        const bool printsToFile = (m_options.headerFile.empty() || m_options.sourceFile.empty()) &&
                                  fstat(STDOUT_FILENO, &printed) == 0 && S_ISREG(printed.st_mode);
        for (const auto& [option, path, lines] : given) {
            if (path.empty())
                continue;
            std::optional<OutputTarget> target = FindOutputTarget(path, m_err);
            if (!target)
                return 1;
            if (named && target->isFile(input)) {
                SayLine(m_err, option + inputIs + path);
                return 2;
            }
            if (printsToFile && target->isFile(printed)) {
                SayLine(m_err, option + " names the file standard output goes to: " + path);
                return 2;
            }
            if (!m_outputs.empty() && SameOutputFile(m_outputs.front().first, *target)) {
                SayLine(m_err, "--header and --source name one file: " + path);
                return 2;
            }
            m_outputs.emplace_back(std::move(*target), lines);
        }
        return 0;
    }

    // The input is parsed as it is read, never held whole.
    bool parseInput(std::istream& in)
    {
        InputText input(m_options.file, in);
        if (!input.Open(m_err) || !checkEncoding(input))
            return false;
        ParseOutcome outcome = ParseJsonObject(input, m_model.parseOptions);
        if (!input.ReadWell(m_err))
            return false;
        m_model.BuildJSONStructure(std::move(outcome));
        return true;
    }

    // A UTF-8 byte order mark is dropped, so that columns count as an editor shows them.
    bool checkEncoding(InputText& input)
    {
        // The longest byte order mark, and the bytes the guess looks at, are four.
        const EncodingGuess guess = GuessTextEncoding(input.Start(4));
        if (guess.encoding != TextEncoding::Utf8) {
            SayLine(m_err, m_options.file + ":1:1: the text is " + TextEncodingName(guess.encoding) +
                               "; JSON must be UTF-8");
            return false;
        }
        input.Skip(guess.byteOrderMark);
        return true;
    }

    StructureNode* find(const std::string& option, const std::string& pointer)
    {
        std::string why;
        StructureNode* node = FindByPointer(m_preview, pointer, why);
        if (node == nullptr)
            SayLine(m_err, option + " \"" + pointer + "\": " + why);
        return node;
    }

    // As choosing a node in the structure preview and going on to the naming step.
    bool chooseRoot()
    {
        m_rootNode = find("--root", m_options.root);
        if (m_rootNode == nullptr)
            return false;
        if (const std::optional<std::string> refusal = RootRefusal(*m_rootNode)) {
            // Without --root the top is the root the user did not choose: the text is to blame.
            if (m_options.root.empty())
                SayLine(m_err, m_options.file + ": " + *refusal);
            else
                SayLine(m_err, "--root \"" + m_options.root + "\": " + *refusal);
            return false;
        }
        m_model.selectRootTag = m_rootNode->tag;
        if (m_rootNode == m_preview.Item(0)) {
            // The top value's tree is the preview itself: walking it again would
            // give the same nodes, at the cost of a second set of tags.
            m_chosen = &m_preview;
        } else {
            FillChosenTree(m_model.jsonTags, *m_model.selectRootTag, m_selected);
            m_chosen = &m_selected;
        }
        m_model.BuildEditableGrids(m_chosen->Item(0));
        return true;
    }

    bool applyEdits()
    {
        for (const TagEdit& edit : m_options.edits) {
            static const char* const names[] = {"--name", "--type", "--storage", "--item-class"};
            StructureNode* node = find(names[edit.field], edit.pointer);
            if (node == nullptr)
                return false;
            StructureNode* target = SamePlace(*m_rootNode, *node, *m_chosen->Item(0));
            if (target == nullptr) {
                SayLine(m_err, names[edit.field] + (" \"" + edit.pointer + "\": not in the tree of the chosen root"));
                return false;
            }
            const JsonTreeTag& tag = *target->tag;
            if (edit.field == TagEdit::ItemClass && !(ValueKindOf(tag.Value) == vkArray && tag.SelfObject)) {
                SayLine(m_err, names[edit.field] + (" \"" + edit.pointer + "\": not an array of objects"));
                return false;
            }
            *EditedField(*target->tag, edit.field) = edit.text;
        }
        return true;
    }

    // As the model's GenerateCode. A text for a file is held whole until every
    // file is written; a printed one is printed as it is generated.
    CodeFormats codeFormats() const
    {
        return {m_options.autosynthesize, m_options.declareIvars, m_options.nullSafe};
    }

    bool writeCode(std::ostream& out)
    {
        const StructureNode& root = *m_chosen->Item(0);
        const CodeFormats formats = codeFormats();
        // With --imports each text begins as a file of its own.
        std::string headerStart;
        std::string sourceStart;
        if (m_options.imports) {
            const std::string rootClass(root.tag->ClassName());
            if (const std::optional<std::string> problem = CodeFileNameProblem(rootClass)) {
                SayLine(m_err, "--imports: " + *problem);
                return false;
            }
            headerStart = FileText(HeaderFileLines({}));
            sourceStart = FileText(SourceFileLines({}, rootClass));
        }
        const auto generate = [&](CodePart part, std::string& text) {
            text = part == CodePart::Header ? headerStart : sourceStart;
            WriteClassText(root, formats, part, [&text](std::string_view piece) { text += piece; });
        };
        if (!m_options.headerFile.empty())
            generate(CodePart::Header, m_header);
        if (!m_options.sourceFile.empty())
            generate(CodePart::Source, m_source);
        if (!WriteOutputFiles(m_outputs, m_err))
            return false;
        const auto print = [&out](std::string_view piece) { out << piece; };
        if (m_options.headerFile.empty()) {
            out << headerStart;
            WriteClassText(root, formats, CodePart::Header, print);
        }
        if (m_options.sourceFile.empty()) {
            out << sourceStart;
            WriteClassText(root, formats, CodePart::Source, print);
        }
        return true;
    }

    const CliOptions& m_options;
    std::ostream& m_err;
    SampleDocument m_model;
    StructureTree m_preview;   // the whole document
    StructureTree m_selected;  // the chosen root's tree, when the root is not the top object
    StructureTree* m_chosen = &m_selected;
    StructureNode* m_rootNode = nullptr;
    std::string m_header;  // the texts that go to files
    std::string m_source;
    std::vector<std::pair<OutputTarget, const std::string*>> m_outputs;
};

}  // namespace

int RunConverter(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
{
    return Converter(options, err).run(in, out);
}
