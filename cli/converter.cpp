#include "converter.h"

#include "hazardwarnings.h"
#include "inputtext.h"
#include "outputfiles.h"
#include "printablename.h"

#include "projectinput.h"

#include "objc/codefiles.h"
#include "project/conversion.h"
#include "objc/codeoptions.h"
#include "objc/fallbackkeys.h"
#include "objc/memberdefault.h"
#include "project/edittext.h"
#include "json/jsonparser.h"
#include "json/samplesetreader.h"
#include "project/projectpaths.h"
#include "json/samplejson.h"
#include "json/textencoding.h"

#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace jsonvelmora {

namespace {

// A field of a --tree line: backslash, tab, line feed and carriage return
// escaped, so that a node stays one line whatever its key holds.
std::string treeField(std::string_view text)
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

std::string joinList(const LineList* list)
{
    if (list == nullptr)
        return "-";
    std::string joined;
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "|" + std::string.
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0)
            joined += '|';
        joined += treeField((*list)[i]);
    }
    return joined;
}

void printTree(const StructureNode& root, std::ostream& out)
{
    std::vector<std::pair<const StructureNode*, std::size_t>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        const JsonTreeTag& tag = *node->tag;
        out << std::string(2 * depth, ' ') << treeField(node->text) << '\t' << treeField(tag.generatedName) << '\t'
            << treeField(tag.generatedType) << '\t' << treeField(tag.storageType) << '\t'
            << treeField(tag.arrayItemType) << '\t' << joinList(tag.generatedTypeList.get()) << '\t'
            << joinList(tag.storageTypeList.get()) << '\n';
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(*child, depth + 1);
    }
}

constexpr const char* kEditOptions[] = {"--name",     "--type",    "--storage",     "--item-class",
                                        "--presence", "--default", "--fallback-key"};

class Converter {
public:
    Converter(const CliOptions& options, std::ostream& err) : m_options(options), m_err(err) {}

    int run(std::istream& in, std::ostream& out)
    {
        if (!checkEditTexts())
            return 1;
        if (!m_options.projectFile.empty()) {
            m_project = readProjectFile(m_options.projectFile, in, m_err);
            if (!m_project)
                return 1;
        }
        if (!findInput())
            return 1;
        if (const int status = findOutputs())
            return status;
        // A project's choices come first; a flag can only add to them.
        if (m_project)
            m_conversion.takeProject(*m_project);
        m_conversion.setAllItems(m_options.allItems || (m_project && m_project->allItems));
        if (!readSample(in))
            return 1;
        if (!m_conversion.parsed()) {
            const ParseError& error = *m_conversion.parseFault();
            std::string place = sampleName(error.sample);
            if (error.located)
                place += ':' + std::to_string(error.line) + ':' + std::to_string(error.column);
            sayLine(m_err, place + ": " + error.reason.text());
            return 1;
        }
        m_conversion.setCodeOptions(codeOptions());
        if (m_project)
            applyProject();
        if (!chooseRoot())
            return 1;
        // The style keeps the names the user gives and reads the types as the user
        // gives them (an NSMutableArray keeps strong storage), so the edits go in
        // before it; the fixes then mend what it made, and the edits win again.
        if (!m_options.style.empty() && (!applyEdits() || !applyStyle()))
            return 1;
        if (m_options.fix)
            m_conversion.applyFixes();
        if (!applyEdits())
            return 1;
        if (!m_options.quiet)
            warnOfHazards(m_conversion.hazards(), m_inputName, m_conversion.rootPointer(), m_err);
        if (!m_options.saveProjectFile.empty() && !makeProjectText())
            return 1;
        if (m_options.tree) {
            if (!writeOutputFiles(m_outputs, m_err))
                return 1;
            printTree(*m_conversion.root(), out);
            return 0;
        }
        return writeCode(out) ? 0 : 1;
    }

private:
    // The samples: FILE... or --sample, else the project's. False, said, when a
    // project's sample path, read from each folder it may start at, names no file.
    bool findInput()
    {
        if (m_options.fileGiven || !m_project) {
            m_inputName = m_options.file;
            m_inputFile = m_options.sample ? "" : m_options.file;
            for (const std::string& file : m_options.moreFiles)
                m_moreInputs.push_back({file, file, std::nullopt});
            return true;
        }
        if (m_project->samplePath) {
            if (!findProjectSample(*m_project->samplePath, m_inputFile))
                return false;
            m_inputName = m_inputFile;
        } else {
            m_inputName = m_options.projectFile;
        }
        for (const ProjectSample& sample : m_project->moreSamples) {
            if (!sample.path) {
                m_moreInputs.push_back({m_options.projectFile, "", sample.text});
                continue;
            }
            std::string file;
            if (!findProjectSample(*sample.path, file))
                return false;
            m_moreInputs.push_back({file, file, std::nullopt});
        }
        return true;
    }

    // The file a project's sample path names: the first of the places tried
    // that exists. One file tried is named by the message of its reading.
    bool findProjectSample(const std::string& path, std::string& file) const
    {
        const std::vector<std::string> files = projectSampleFiles(m_options.projectFile, path);
        struct stat status {};
        auto found = files.begin();
        while (found != files.end() && stat(found->c_str(), &status) != 0)
            ++found;
        if (found == files.end() && files.size() > 1) {
            std::string tried;
            for (const std::string& place : files)
                tried += (tried.empty() ? "" : ", ") + place;
            sayLine(m_err,
                    m_options.projectFile + ": the sample \"" + path + "\" is in none of the places tried: " + tried);
            return false;
        }
        file = found == files.end() ? files.front() : *found;
        return true;
    }

    // A file read that no output may name, and what a message says of it.
    struct ReadFile {
        struct stat status;
        const char* says;
        bool projectMaySaveOver;  // the project file: saved again over itself
    };

    // The files read, where an output could name them: FILE, the project file,
    // or the regular file standard input comes from (`< i.json`) for either; and
    // the pipe, FIFO or socket standard input is, which an output would write into.
    std::vector<ReadFile> readFiles() const
    {
        std::vector<ReadFile> files;
        struct stat input {};
        const bool inputKnown = fstat(STDIN_FILENO, &input) == 0;
        const bool inputIsRegular = inputKnown && S_ISREG(input.st_mode);
        struct stat named {};
        if (m_inputFile == "-" && inputIsRegular)
            files.push_back({input, " names the file standard input comes from: ", false});
        else if (!m_inputFile.empty() && m_inputFile != "-" && stat(m_inputFile.c_str(), &named) == 0)
            files.push_back({named, " names the input file: ", false});
        for (const MoreInput& more : m_moreInputs) {
            if (more.file == "-" && inputIsRegular)
                files.push_back({input, " names the file standard input comes from: ", false});
            else if (!more.file.empty() && more.file != "-" && stat(more.file.c_str(), &named) == 0)
                files.push_back({named, " names an input file: ", false});
        }
        if (m_options.projectFile == "-" && inputIsRegular)
            files.push_back({input, " names the project file standard input comes from: ", true});
        else if (!m_options.projectFile.empty() && m_options.projectFile != "-" &&
                 stat(m_options.projectFile.c_str(), &named) == 0)
            files.push_back({named, " names the project file: ", true});
        if (inputKnown && (S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode)))
            files.push_back({input, " names standard input: ", false});
        return files;
    }

    // Finds the files the texts go to before anything is written: 1 when one
    // cannot be written, 2 when two of them, or one and a file read, are one file.
    int findOutputs()
    {
        const std::tuple<std::string, const std::string&, const std::string*> given[] = {
            {"--header", m_options.tree ? kNoFile : m_options.headerFile, &m_header},
            {"--source", m_options.tree ? kNoFile : m_options.sourceFile, &m_source},
            {"--save-project", m_options.saveProjectFile, &m_projectText}};
        const std::vector<ReadFile> read = readFiles();
        // A regular file that standard output goes to would be replaced under the
        // text still printed to it, or written over from its start.
        struct stat printed {};
        const bool printsToFile = (m_options.tree || m_options.headerFile.empty() || m_options.sourceFile.empty()) &&
                                  fstat(STDOUT_FILENO, &printed) == 0 && S_ISREG(printed.st_mode);
        for (const auto& [option, path, text] : given) {
            if (path.empty())
                continue;
            std::optional<OutputTarget> target = findOutputTarget(path, m_err);
            if (!target)
                return 1;
            for (const ReadFile& file : read) {
                // A project may be saved over itself, never over code.
                if (target->isFile(file.status) && !(file.projectMaySaveOver && text == &m_projectText)) {
                    sayLine(m_err, option + file.says + path);
                    return 2;
                }
            }
            if (printsToFile && target->isFile(printed)) {
                sayLine(m_err, option + " names the file standard output goes to: " + path);
                return 2;
            }
            for (std::size_t i = 0; i < m_outputs.size(); ++i) {
                if (sameOutputFile(m_outputs[i].first, *target)) {
                    sayLine(m_err, m_outputOptions[i] + " and " + option + " name one file: " + path);
                    return 2;
                }
            }
            m_outputs.emplace_back(std::move(*target), text);
            m_outputOptions.push_back(option);
        }
        return 0;
    }

    bool readSample(std::istream& in)
    {
        if (!m_moreInputs.empty())
            return readSamples(in);
        if (m_options.sample) {
            m_conversion.setText(std::string(kSampleJSON));
            m_conversion.parse();
        } else if (m_inputFile.empty()) {
            m_conversion.setText(*m_project->sampleText);
            m_conversion.parse();
        } else {
            return parseInput(in);
        }
        return true;
    }

    // The input is parsed as it is read, never held whole, unless a project
    // is to keep the text itself.
    bool parseInput(std::istream& in)
    {
        ParseOptions options;
        options.allItems = m_conversion.allItems();
        ParseOutcome outcome;
        const bool read = readInput(in, m_inputFile, m_inputName, keepsText(m_inputFile) ? &m_keptText : nullptr,
                                    [&](TextSource& source) { outcome = parseJsonObject(source, options); });
        if (!read)
            return false;
        m_conversion.parse(std::move(outcome));
        return true;
    }

    // Several samples of one API are read one after the other into one set;
    // the first refused stops the reading, and the parse fault names its sample.
    bool readSamples(std::istream& in)
    {
        ParseOptions options;
        options.allItems = m_conversion.allItems();
        SampleSetReader reader(options);
        std::optional<ParseError> error;
        const auto readText = [&](const std::string& text) { error = reader.read(text); };
        if (m_options.sample)
            readText(std::string(kSampleJSON));
        else if (m_inputFile.empty())
            readText(*m_project->sampleText);
        else if (!readInput(in, m_inputFile, m_inputName, keepsText(m_inputFile) ? &m_keptText : nullptr,
                            [&](TextSource& source) { error = reader.read(source); }))
            return false;
        for (std::size_t i = 0; i < m_moreInputs.size() && !error; ++i) {
            MoreInput& more = m_moreInputs[i];
            if (more.text)
                readText(*more.text);
            else if (!readInput(in, more.file, more.name, keepsText(more.file) ? &m_keptText : nullptr,
                                [&](TextSource& source) { error = reader.read(source); }))
                return false;
            if (error)
                error->sample = i + 1;
        }
        m_conversion.parse(error ? ParseOutcome{nullptr, std::move(error)} : reader.finish());
        return true;
    }

    // Opens a file (or standard input) and hands it to parse, a UTF-8 byte
    // order mark dropped; kept, when given, keeps the text read. False, said,
    // when it cannot be read.
    template <typename Parse>
    bool readInput(std::istream& in, const std::string& file, const std::string& name, std::string* kept, Parse parse)
    {
        InputText input(file, in);
        if (!input.open(m_err) || !checkEncoding(input, name))
            return false;
        if (kept != nullptr) {
            KeepingSource keeping(input, *kept);
            parse(keeping);
        } else {
            parse(input);
        }
        return input.readWell(m_err);
    }

    // The name messages give the sample a parse fault is in.
    const std::string& sampleName(std::size_t sample) const
    {
        return sample == 0 ? m_inputName : m_moreInputs[sample - 1].name;
    }

    // A project saved from a text read from standard input keeps the text.
    bool keepsText(const std::string& file) const { return !m_options.saveProjectFile.empty() && file == "-"; }

    // A UTF-8 byte order mark is dropped, so that columns count as an editor shows them.
    bool checkEncoding(InputText& input, const std::string& name)
    {
        // The longest byte order mark, and the bytes the guess looks at, are four.
        const EncodingGuess guess = guessTextEncoding(input.start(4));
        if (guess.encoding != TextEncoding::Utf8) {
            sayLine(m_err, name + ":1:1: the text is " + textEncodingName(guess.encoding) + "; JSON must be UTF-8");
            return false;
        }
        input.skip(guess.byteOrderMark);
        return true;
    }

    // The project's edits lie over the defaults (takeProject laid them); what
    // changed since it was saved, and edits whose node is gone, are warnings.
    void applyProject()
    {
        const std::string& project = m_options.projectFile;
        if (!m_project->structure.nodes.empty()) {
            const std::vector<Message> changes =
                structureDrift(m_project->structure, recordStructure(m_conversion.preview()));
            warnOfSome(changes.size(), m_inputName, "changes",
                       [&](std::size_t i) { return "changed since " + project + " was saved: " + changes[i].text(); });
        }
        const std::vector<StaleEdit> stale = m_conversion.staleEdits();
        warnOfSome(stale.size(), project, "edits that no longer apply", [&](std::size_t i) {
            return "an edit no longer applies: " + stale[i].pointer + " (" + std::string(tagFieldName(stale[i].field)) +
                   ")";
        });
    }

    // Warns of the first of count things, as many as hazard warnings, so that a
    // sample of another API is said in a screenful; then of how many more there are.
    template <typename Warning>
    void warnOfSome(std::size_t count, const std::string& place, const char* what, Warning warning)
    {
        constexpr std::size_t kMostWarnings = 100;
        for (std::size_t i = 0; i < count && i < kMostWarnings; ++i)
            sayLine(m_err, place + ": warning: " + warning(i));
        if (count > kMostWarnings)
            sayLine(m_err,
                    place + ": warning: " + std::to_string(count - kMostWarnings) + " more " + what + " not shown");
    }

    const StructureNode* find(const std::string& option, const std::string& pointer)
    {
        Message why;
        const StructureNode* node = m_conversion.findNode(pointer, why);
        if (node == nullptr)
            sayLine(m_err, option + " \"" + pointer + "\": " + why.text());
        return node;
    }

    // As choosing a node in the structure preview and going on to the naming step.
    bool chooseRoot()
    {
        const bool fromProject = m_project && !m_options.rootGiven;
        const std::string pointer = fromProject ? m_project->root : m_options.root;
        const std::string option = fromProject ? m_options.projectFile + ": root" : std::string("--root");
        const StructureNode* node = find(option, pointer);
        if (node == nullptr)
            return false;
        if (const std::optional<Message> refusal = m_conversion.chooseRoot(*node)) {
            // Without --root the top is the root the user did not choose: the text is to blame.
            if (pointer.empty() && !m_options.rootGiven)
                sayLine(m_err, m_inputName + ": " + refusal->text());
            else
                sayLine(m_err, option + " \"" + pointer + "\": " + refusal->text());
            return false;
        }
        return true;
    }

    NamingStyle namingStyle() const
    {
        return {.camelNames = true, .classPrefix = m_options.classPrefix, .copyStorage = true};
    }

    bool applyStyle()
    {
        Message why;
        if (m_conversion.applyStyle(namingStyle(), why))
            return true;
        sayLine(m_err, m_inputName + ": --style " + m_options.style + ": " + why.text());
        return false;
    }

    // An edit's text goes into the code as it is: one that is no name, type or
    // storage attribute is refused before anything is read.
    bool checkEditTexts() const
    {
        for (const TagEdit& edit : m_options.edits) {
            // A fallback key is checked as the list that holds it: any UTF-8 key is taken.
            const std::string text = edit.field == TagField::FallbackKeys ? fallbackKeysText({edit.text}) : edit.text;
            if (const std::optional<TextProblem> problem = checkText(roleOf(edit.field), text)) {
                sayLine(m_err, std::string(kEditOptions[static_cast<int>(edit.field)]) + " \"" + edit.pointer +
                                   "\": the " + std::string(tagFieldName(edit.field)) + " \"" + edit.text + "\" " +
                                   textProblemReason(roleOf(edit.field), *problem).text());
                return false;
            }
        }
        return true;
    }

    bool applyEdits()
    {
        for (const TagEdit& edit : m_options.edits) {
            const std::string option = kEditOptions[static_cast<int>(edit.field)];
            if (find(option, edit.pointer) == nullptr)
                return false;
            const StructureNode* target = m_conversion.chosenNode(edit.pointer);
            if (target == nullptr) {
                sayLine(m_err, option + " \"" + edit.pointer + "\": not in the tree of the chosen root");
                return false;
            }
            const JsonTreeTag& tag = *target->tag;
            if (edit.field == TagField::ItemClass && !tag.isArrayOfObjects()) {
                sayLine(m_err, option + " \"" + edit.pointer + "\": not an array of objects");
                return false;
            }
            if (edit.field == TagField::Presence && !tag.parentObject) {
                sayLine(m_err, option + " \"" + edit.pointer + "\": the root is no member");
                return false;
            }
            m_conversion.setEdit(edit.pointer, edit.field,
                                 edit.field == TagField::FallbackKeys ? fallbackKeysOf(edit.pointer) : edit.text);
        }
        return checkMemberReads();
    }

    // The --fallback-key keys of the member at pointer, in the order given, as one list.
    std::string fallbackKeysOf(const std::string& pointer) const
    {
        std::vector<std::string> keys;
        for (const TagEdit& edit : m_options.edits) {
            if (edit.field == TagField::FallbackKeys && edit.pointer == pointer)
                keys.push_back(edit.text);
        }
        return fallbackKeysText(keys);
    }

    // A default or fallback key given here must show on its member, once every
    // edit is made, and a default must suit the member's type as it then is.
    bool checkMemberReads()
    {
        for (const TagEdit& edit : m_options.edits) {
            if (edit.field != TagField::Default && edit.field != TagField::FallbackKeys)
                continue;
            const std::string option = kEditOptions[static_cast<int>(edit.field)];
            const JsonTreeTag& tag = *m_conversion.chosenNode(edit.pointer)->tag;
            if ((edit.field == TagField::Default ? tag.defaultValue : tag.fallbackKeys).empty()) {
                sayLine(m_err, option + " \"" + edit.pointer + "\": " +
                                   (edit.field == TagField::Default ? "not a member without a class of its own"
                                                                    : "not a member of a class"));
                return false;
            }
            if (const std::optional<Message> problem =
                    edit.field == TagField::Default ? defaultFitProblem(tag) : std::nullopt) {
                sayLine(m_err, option + " \"" + edit.pointer + "\": " + problem->text());
                return false;
            }
        }
        return true;
    }

    CodeFormats codeOptions() const
    {
        CodeFormats options = m_options.code;
        // A project's options stay on: a flag can only add to them.
        if (m_project) {
            for (const CodeOption& option : kCodeOptions)
                options.*option.member = options.*option.member || m_project->codeOptions.*option.member;
        }
        return options;
    }

    bool makeProjectText()
    {
        Project project = m_conversion.toProject();
        if (m_options.sample)
            project.sampleText = std::string(kSampleJSON);
        else if (m_inputFile == "-")
            project.sampleText = std::move(m_keptText);
        else if (m_inputFile.empty())
            project.sampleText = m_project->sampleText;
        else
            project.samplePath = projectSamplePath(m_options.saveProjectFile, m_inputFile);
        for (const MoreInput& more : m_moreInputs) {
            ProjectSample& sample = project.moreSamples.emplace_back();
            if (more.text)
                sample.text = more.text;
            else if (more.file == "-")
                sample.text = m_keptText;
            else
                sample.path = projectSamplePath(m_options.saveProjectFile, more.file);
        }
        Message why;
        std::optional<std::string> text = projectText(project, why);
        if (!text) {
            sayLine(m_err, "--save-project: " + why.text());
            return false;
        }
        m_projectText = std::move(*text);
        return true;
    }

    // A text for a file is held whole until every file is written; a printed
    // one is printed as it is generated.
    bool writeCode(std::ostream& out)
    {
        // With --imports each text begins as a file of its own.
        std::string headerStart;
        std::string sourceStart;
        if (m_options.imports) {
            const std::string rootClass = m_conversion.rootClassName();
            if (const std::optional<Message> problem = codeFileNameProblem(rootClass)) {
                sayLine(m_err, "--imports: " + problem->text());
                return false;
            }
            headerStart = fileText(headerFileLines({}));
            sourceStart = fileText(sourceFileLines({}, rootClass));
        }
        const auto generate = [&](CodePart part, std::string& text) {
            text = part == CodePart::Header ? headerStart : sourceStart;
            m_conversion.writeCode(part, [&text](std::string_view piece) { text += piece; });
        };
        if (!m_options.headerFile.empty())
            generate(CodePart::Header, m_header);
        if (!m_options.sourceFile.empty())
            generate(CodePart::Source, m_source);
        if (!writeOutputFiles(m_outputs, m_err))
            return false;
        const auto print = [&out](std::string_view piece) { out << piece; };
        if (m_options.headerFile.empty()) {
            out << headerStart;
            m_conversion.writeCode(CodePart::Header, print);
        }
        if (m_options.sourceFile.empty()) {
            out << sourceStart;
            m_conversion.writeCode(CodePart::Source, print);
        }
        return true;
    }

    static inline const std::string kNoFile;

    const CliOptions& m_options;
    std::ostream& m_err;
    std::optional<Project> m_project;
    std::string m_inputName;  // how messages name the sample
    std::string m_inputFile;  // the file it is read from ("-": standard input); empty for a text in hand
    std::string m_keptText;   // the text read from standard input, for a project that keeps it
    // A sample after the first: how messages name it, the file it is read from
    // ("-": standard input; empty for a text in hand), or the text.
    struct MoreInput {
        std::string name;
        std::string file;
        std::optional<std::string> text;
    };
    std::vector<MoreInput> m_moreInputs;
    Conversion m_conversion;
    std::string m_header;  // the texts that go to files
    std::string m_source;
    std::string m_projectText;
    std::vector<std::pair<OutputTarget, const std::string*>> m_outputs;
    std::vector<std::string> m_outputOptions;  // the option that names each output
};

}  // namespace

int runConverter(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
{
    return Converter(options, err).run(in, out);
}

}  // namespace jsonvelmora
