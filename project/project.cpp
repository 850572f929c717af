/*
 * Turns a Project into the JSON of a project file and back. Reading takes two passes: RapidJSON
 * drives NodeBuilder, which builds a tree of Nodes, then ProjectReader checks the tree field by
 * field and fills a Project, stopping at the first fault. A Node knows its place only as a count
 * of values, and valueStart scans the text again to find it when a fault is reported. Writing goes
 * straight from the Project to a PrettyWriter, and stops at the first call that fails. kEditKeys
 * and kCodeOptions serve both directions, so keys are read under the names they are written with.
 */
#include "project.h"

#include "objc/codeoptions.h"
#include "edittext.h"
#include "json/textencoding.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace jsonvelmora {

namespace {

// The message in readField lists these same names, so a change here needs one there.
constexpr std::array<std::string_view, 4> kSteps = {"source", "structure", "naming", "code"};
// Indexed by TagField: readEdits casts the index of a key to the field, and writeFields goes from
// the field to the key. The order must stay that of the enum.
constexpr std::array<const char*, kTagFieldCount> kEditKeys = {"name",     "type",    "storage",     "itemClass",
                                                               "presence", "default", "fallbackKeys"};
// The most objects and arrays open at once, the top one included: the seventeenth nested one is
// refused.
constexpr std::size_t kMostLevels = 16;

// A value of a project file, with its place among the values of the text.
struct Node {
    // kindName uses these values as indexes, so its names must keep this order.
    enum Kind { Object, Array, String, Number, Boolean, Null } kind = Null;
    // Keeping a number's spelling lets the version be compared as text, with no rounding or
    // conversion.
    std::string text;  // a string's text, a number as written
    bool truth = false;
    std::size_t ordinal = 0;  // how many values come before it in the text
    // Only declared here because a Member holds a whole Node, which is not complete until the end
    // of this struct; a vector can be declared on it meanwhile.
    struct Member;
    std::vector<Member> members;  // of an object, in text order
    std::vector<Node> items;      // of an array, in text order
};

struct Node::Member {
    std::string key;
    Node value;
};

// Builds the Node tree of a project file. Any depth a project file does not
// need is refused, so that no text makes the reader deep, and so is a key given
// twice in one object, which would leave one of its values unread.
class NodeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NodeBuilder> {
public:
    // As with each handler below, a false return makes RapidJSON stop the parse with an error;
    // readProject then finds the cause in tooDeep or repeated.
    bool Null() { return added(Node{}); }
    bool Bool(bool truth)
    {
        Node node;
        node.kind = Node::Boolean;
        node.truth = truth;
        return added(std::move(node));
    }
    // Called in place of the typed number handlers because the parse asks for numbers as strings.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) { return scalar(Node::Number, text, length); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return scalar(Node::String, text, length); }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        // The key waits here until its value arrives. A repeated one is not refused yet, since the
        // error is placed at the value, whose ordinal add gives out.
        m_key.assign(text, length);
        return true;
    }
    bool StartObject() { return open(Node::Object); }
    bool StartArray() { return open(Node::Array); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    bool tooDeep = false;
    std::optional<Node::Member> repeated;  // the second of a key given twice, its value not read
    Node top;

private:
    bool scalar(Node::Kind kind, const char* text, rapidjson::SizeType length)
    {
        Node node;
        node.kind = kind;
        node.text.assign(text, length);
        return added(std::move(node));
    }
    Node* add(Node node, bool open)
    {
        // An object or array is counted when it opens, before what it holds, and keys are not
        // counted; valueStart must count the same way. In {"root":"","step":"code"} the object is
        // 0, "" is 1 and "code" is 2.
        node.ordinal = m_values++;
        Node* added = nullptr;
        if (m_open.empty()) {
            top = std::move(node);
            added = &top;
        } else if (Node& parent = *m_open.back(); parent.kind == Node::Object) {
            // insert copies the key, so m_key still holds its text for the move into the member or
            // into repeated.
            if (!m_keys.back().insert(m_key).second) {
                repeated = Node::Member{std::move(m_key), std::move(node)};
                return nullptr;
            }
            parent.members.push_back(Node::Member{std::move(m_key), std::move(node)});
            added = &parent.members.back().value;
        } else {
            parent.items.push_back(std::move(node));
            added = &parent.items.back();
        }
        // The pointers in m_open stay valid although the vectors grow: a push_back goes to the
        // innermost open value, and can move just that one's earlier children, which are closed by
        // then.
        if (open) {
            m_open.push_back(added);
            // An array gets a set too, though it stays empty, so that m_keys and m_open have the
            // same length and close can pop both.
            m_keys.emplace_back();
        }
        return added;
    }
    bool added(Node node) { return add(std::move(node), false) != nullptr; }
    bool open(Node::Kind kind)
    {
        // Tested before the node is added, so the tree holds no node beyond the limit, and m_open
        // has at most kMostLevels entries.
        if (m_open.size() == kMostLevels) {
            tooDeep = true;
            return false;
        }
        Node node;
        node.kind = kind;
        return add(std::move(node), true) != nullptr;
    }
    bool close()
    {
        m_open.pop_back();
        m_keys.pop_back();
        return true;
    }

    std::size_t m_values = 0;
    std::vector<Node*> m_open;
    std::vector<std::unordered_set<std::string>> m_keys;  // per open value: the keys it has
    std::string m_key;
};

// Where the value that `ordinal` values precede starts in a text known to be
// JSON. The reader's own position, told in its handlers, is not always at the
// start of the value it reports.
std::size_t valueStart(std::string_view text, std::size_t ordinal)
{
    std::vector<bool> inObject;  // per open container: whether it is an object
    bool keyNext = false;        // in an object, after '{' or ','
    std::size_t values = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Skipping the colon is enough to get from a key to its value, since keyNext is already
        // false by then.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ':')
            continue;
        if (c == ',') {
            // A comma is followed by a key in an object but by a value in an array.
            keyNext = !inObject.empty() && inObject.back();
            continue;
        }
        if (c == '}' || c == ']') {
            // There is a container to pop because the brackets of the text are known to match up
            // to the value looked for.
            inObject.pop_back();
            continue;
        }
        const bool isKey = keyNext;
        keyNext = false;
        // The counter moves at values alone, as && skips it for a key. In {"a":[7],"b":8} the
        // ordinal 3 passes the object (0), the array (1) and 7 (2), and returns 13, the place of
        // 8.
        if (!isKey && values++ == ordinal)
            return at;
        if (c == '{' || c == '[') {
            inObject.push_back(c == '{');
            keyNext = c == '{';
        } else if (c == '"') {
            // Stops on the closing quote, which the outer loop then steps over. A backslash takes
            // the next character with it, so \" does not end the string, and brackets and commas
            // inside are not seen as structure.
            for (++at; at < text.size() && text[at] != '"'; ++at)
                at += text[at] == '\\' ? 1 : 0;
        } else {
            // Stops on the last character of a number, true, false or null, so that the outer loop
            // meets the comma or bracket after it.
            while (at + 1 < text.size() && std::string_view(" \t\n\r,:]}").find(text[at + 1]) == std::string_view::npos)
                ++at;
        }
    }
    return text.size();
}

const char* kindName(Node::Kind kind)
{
    constexpr const char* names[] = {
        WINDOW_TEXT("CoreMessage", "an object"),     WINDOW_TEXT("CoreMessage", "an array"),
        WINDOW_TEXT("CoreMessage", "a string"),      WINDOW_TEXT("CoreMessage", "a number"),
        WINDOW_TEXT("CoreMessage", "true or false"), WINDOW_TEXT("CoreMessage", "null")};
    return names[kind];
}

// Reads the fields of a project file's top object, stopping at the first fault.
class ProjectReader {
public:
    // Both are kept by reference: the caller's text and error must outlive the reader. The text
    // must be the one the tree was parsed from, as ordinals are turned into places in it.
    ProjectReader(std::string_view text, ParseError& error) : m_text(text), m_error(error) {}

    std::optional<Project> read(const Node& top)
    {
        if (!expect(top, Node::Object, Message(WINDOW_TEXT("CoreMessage", "a project file"))))
            return std::nullopt;
        // Looked up before the other fields are read, wherever it stands, so that a file of
        // another format is refused for its version and not for a field this one does not know.
        const Node* version = field(top, "version");
        if (version == nullptr) {
            fail(top, Message(WINDOW_TEXT("CoreMessage", "a project file needs \"version\"")));
            return std::nullopt;
        }
        if (!expect(*version, Node::Number, std::string("\"version\"")))
            return std::nullopt;
        // Compared as written: the same number with a fraction or an exponent is refused.
        if (version->text != std::to_string(Project::kFormatVersion)) {
            fail(*version,
                 Message(WINDOW_TEXT("CoreMessage", "format version %1 is unknown; this JSONVelmora reads version %2"),
                         {version->text, std::to_string(Project::kFormatVersion)}));
            return std::nullopt;
        }
        Project project;
        // Fields are read in the order of the text, so the fault reported is the first one there.
        // A field that is absent leaves the Project's starting value as it is.
        for (const auto& [key, value] : top.members) {
            if (!readField(key, value, project))
                return std::nullopt;
        }
        // A "sample" that was read has set exactly one of the two, so neither being set means that
        // the field itself is absent.
        if (!project.samplePath && !project.sampleText) {
            fail(top, Message(WINDOW_TEXT("CoreMessage", "a project file needs \"sample\"")));
            return std::nullopt;
        }
        return project;
    }

private:
    bool readField(const std::string& key, const Node& value, Project& project)
    {
        // read has checked it before this loop.
        if (key == "version")
            return true;
        if (key == "sample")
            return readSample(value, Message(std::string("\"sample\"")), project.samplePath, project.sampleText);
        if (key == "moreSamples")
            return readMoreSamples(value, project.moreSamples);
        if (key == "root")
            return text(value, std::string("\"root\""), project.root);
        if (key == "allItems")
            return boolean(value, std::string("\"allItems\""), project.allItems);
        if (key == "step") {
            if (!text(value, std::string("\"step\""), project.step))
                return false;
            // fail returns false, so "test || fail(...)" gives true when the test holds, and
            // otherwise reports the fault and gives false.
            return isProjectStep(project.step) ||
                   fail(value,
                        Message(WINDOW_TEXT("CoreMessage",
                                            "\"step\" must be \"source\", \"structure\", \"naming\" or \"code\"")));
        }
        if (key == "code")
            return readCode(value, project.codeOptions);
        if (key == "edits")
            return readEdits(value, project.edits);
        if (key == "structure")
            return readStructure(value, project.structure);
        // A field with an unknown name is refused rather than passed over, so a misspelt one does
        // not get lost unnoticed.
        return fail(value, Message(WINDOW_TEXT("CoreMessage", "unknown field \"%1\""), {key}));
    }

    // A sample: a file by its path, or the text itself. what names it in messages.
    bool readSample(const Node& sample, const Message& what, std::optional<std::string>& path,
                    std::optional<std::string>& sampleText)
    {
        if (!expect(sample, Node::Object, what))
            return false;
        for (const auto& [key, value] : sample.members) {
            // Chosen before the key is checked, but not written to until the next test has turned
            // other keys away.
            std::optional<std::string>& target = key == "path" ? path : sampleText;
            if (key != "path" && key != "text")
                return fail(value, Message(WINDOW_TEXT("CoreMessage", "unknown field \"%1\" in %2"), {key, what}));
            // Makes the optional hold a value even for an empty string, so that "text": "" counts
            // as a sample given.
            target.emplace();
            if (!text(value, Message(WINDOW_TEXT("CoreMessage", "%1's \"%2\""), {what, key}), *target))
                return false;
            if (key == "path" && !samplePathNamesFile(value, what, *target))
                return false;
        }
        // Equal means both or neither; a sample must have exactly one.
        if (path.has_value() == sampleText.has_value())
            return fail(sample, Message(WINDOW_TEXT("CoreMessage", "%1 needs either \"path\" or \"text\""), {what}));
        return true;
    }

    bool readMoreSamples(const Node& samples, std::vector<ProjectSample>& more)
    {
        if (!expect(samples, Node::Array, std::string("\"moreSamples\"")))
            return false;
        for (const Node& sample : samples.items) {
            // Added before it is named, so the first of them makes the size 1 and is called
            // "sample 2".
            more.emplace_back();
            // The first sample is "sample": the more are counted after it.
            const Message what(WINDOW_TEXT("CoreMessage", "sample %1"), {std::to_string(more.size() + 1)});
            if (!readSample(sample, what, more.back().path, more.back().text))
                return false;
        }
        return true;
    }

    // A path is handed to the system up to its first NUL: one inside would
    // name another file. An empty one names none.
    bool samplePathNamesFile(const Node& value, const Message& what, const std::string& path)
    {
        if (path.empty())
            return fail(value, Message(WINDOW_TEXT("CoreMessage", "%1's \"path\" is empty"), {what}));
        return path.find('\0') == std::string::npos ||
               fail(value,
                    Message(WINDOW_TEXT("CoreMessage", "%1's \"path\" holds a NUL character (\\u0000)"), {what}));
    }

    bool readCode(const Node& code, CodeFormats& options)
    {
        if (!expect(code, Node::Object, std::string("\"code\"")))
            return false;
        for (const auto& [key, value] : code.members) {
            // Finds the option by its projectKey; its member pointer below then says which flag of
            // options to set. A new entry in kCodeOptions is thus read here and handled by
            // writeCode with no change to either.
            const auto option = std::ranges::find(kCodeOptions, key, &CodeOption::projectKey);
            if (option == kCodeOptions.end())
                return fail(value, Message(WINDOW_TEXT("CoreMessage", "unknown field \"%1\" in \"code\""), {key}));
            if (!boolean(value, "\"" + key + "\"", options.*option->member))
                return false;
        }
        return true;
    }

    bool readEdits(const Node& edits, EditLayer& layer)
    {
        if (!expect(edits, Node::Object, std::string("\"edits\"")))
            return false;
        // The key is taken as a pointer without a check, since no document is at hand here to look
        // it up in. An empty object of edits adds nothing to the layer, as set is not called.
        for (const auto& [pointer, fields] : edits.members) {
            if (!expect(fields, Node::Object, Message(WINDOW_TEXT("CoreMessage", "the edits of \"%1\""), {pointer})))
                return false;
            for (const auto& [key, value] : fields.members) {
                // The loop leaves the index of the key, which is also the TagField, or the size of
                // the table when no key matches.
                std::size_t field = 0;
                while (field < kEditKeys.size() && key != kEditKeys[field])
                    ++field;
                if (field == kEditKeys.size())
                    return fail(value,
                                Message(WINDOW_TEXT("CoreMessage", "unknown field \"%1\" in the edits of \"%2\""),
                                        {key, pointer}));
                std::string edited;
                const Message what = Message(WINDOW_TEXT("CoreMessage", "\"%1\" of \"%2\""), {key, pointer});
                if (!text(value, what, edited))
                    return false;
                // An edit's text goes into the code as it is: it must be a name, a type or storage.
                const TextRole role = roleOf(static_cast<TagField>(field));
                // Must come before layer.set: EditLayer stores what it is given without a check.
                if (const std::optional<TextProblem> problem = checkText(role, edited))
                    return fail(
                        value, Message(WINDOW_TEXT("CoreMessage", "%1 %2"), {what, textProblemReason(role, *problem)}));
                layer.set(pointer, static_cast<TagField>(field), std::move(edited));
            }
        }
        return true;
    }

    bool readStructure(const Node& structure, StructureRecord& record)
    {
        if (!expect(structure, Node::Object, std::string("\"structure\"")))
            return false;
        for (const auto& [key, value] : structure.members) {
            if (key == "complete") {
                if (!boolean(value, std::string("\"complete\""), record.complete))
                    return false;
            } else if (key == "nodes") {
                if (!expect(value, Node::Object, std::string("\"nodes\"")))
                    return false;
                for (const auto& [pointer, kind] : value.members) {
                    // The record is added first with an empty kind, which text then fills in
                    // place. The order of the file is kept.
                    record.nodes.push_back({pointer, {}});
                    if (!text(kind, Message(WINDOW_TEXT("CoreMessage", "the kind of \"%1\""), {pointer}),
                              record.nodes.back().kind))
                        return false;
                }
            } else {
                return fail(value, Message(WINDOW_TEXT("CoreMessage", "unknown field \"%1\" in \"structure\""), {key}));
            }
        }
        return true;
    }

    static const Node* field(const Node& object, std::string_view key)
    {
        // The first match is the only one, as NodeBuilder refuses a key given twice.
        for (const auto& [name, value] : object.members) {
            if (name == key)
                return &value;
        }
        return nullptr;
    }
    bool expect(const Node& node, Node::Kind kind, const Message& what)
    {
        return node.kind == kind || fail(node, Message(WINDOW_TEXT("CoreMessage", "%1 must be %2, not %3"),
                                                       {what, Message(kindName(kind)), Message(kindName(node.kind))}));
    }
    bool text(const Node& node, const Message& what, std::string& into)
    {
        if (!expect(node, Node::String, what))
            return false;
        // Reached for a string alone: on another kind the target keeps its value, and the error is
        // set.
        into = node.text;
        return true;
    }
    bool boolean(const Node& node, const Message& what, bool& into)
    {
        if (!expect(node, Node::Boolean, what))
            return false;
        into = node.truth;
        return true;
    }
    // Places the error at the start of the value it concerns.
    bool fail(const Node& node, Message reason)
    {
        // This scans the text from its start, which is affordable because the first fault ends the
        // reading.
        m_error = parseErrorAt(m_text, valueStart(m_text, node.ordinal), std::move(reason));
        return false;
    }

    std::string_view m_text;
    ParseError& m_error;
};

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

bool isUtf8(std::string_view text)
{
    // The loop goes by position and not up to a NUL, so a U+0000 inside the text does not end the
    // check early.
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    rapidjson::GenericStringBuffer<rapidjson::UTF8<>> ignored;
    while (input.Tell() < text.size()) {
        if (!rapidjson::Transcoder<rapidjson::UTF8<>, rapidjson::UTF8<>>::Validate(input, ignored))
            return false;
    }
    return true;
}

// The writer's own check of the encoding cannot be asked for with its
// indentation in this RapidJSON; a text that is not UTF-8 stops the writing here.
bool text(Writer& writer, std::string_view text)
{
    // Used for keys as well as values: in an object RapidJSON's writer takes strings by turns as
    // key and value, so pointers from the project get the same check as other texts.
    return isUtf8(text) && writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

bool writeCode(Writer& writer, const CodeFormats& options)
{
    bool fine = true;
    for (const CodeOption& option : kCodeOptions) {
        const bool on = options.*option.member;
        // An option that is off is left out unless its entry asks for it; a reader then keeps the
        // value CodeFormats starts with.
        if (on || option.writtenWhenOff)
            fine = fine &&
                   writer.Key(option.projectKey.data(), static_cast<rapidjson::SizeType>(option.projectKey.size())) &&
                   writer.Bool(on);
    }
    return fine;
}

bool writeSample(Writer& writer, const std::optional<std::string>& path, const std::optional<std::string>& sampleText)
{
    // Exactly one key is written, as readSample demands: the path when there is one, otherwise the
    // text, which is empty when neither is set.
    return path ? writer.Key("path") && text(writer, *path)
                : writer.Key("text") && text(writer, sampleText.value_or(""));
}

bool writeFields(Writer& writer, const Project& project)
{
    // Once fine is false, && skips each later call, so nothing more is written and the failure
    // reaches projectText.
    bool fine =
        writer.Key("version") && writer.Int(Project::kFormatVersion) && writer.Key("sample") && writer.StartObject();
    fine = fine && writeSample(writer, project.samplePath, project.sampleText) && writer.EndObject();
    // Left out when there are none, which reads back as the same empty list.
    if (!project.moreSamples.empty()) {
        fine = fine && writer.Key("moreSamples") && writer.StartArray();
        for (const ProjectSample& sample : project.moreSamples)
            fine = fine && writer.StartObject() && writeSample(writer, sample.path, sample.text) && writer.EndObject();
        fine = fine && writer.EndArray();
    }
    fine = fine && writer.Key("root") && text(writer, project.root) && writer.Key("allItems") &&
           writer.Bool(project.allItems) && writer.Key("code") && writer.StartObject() &&
           writeCode(writer, project.codeOptions) && writer.EndObject() && writer.Key("step") &&
           text(writer, project.step) && writer.Key("edits") && writer.StartObject();
    // The layer gives its nodes in the order of their pointers, so the same edits are written in
    // the same order each time.
    for (const auto& [pointer, fields] : project.edits.nodes()) {
        fine = fine && text(writer, pointer) && writer.StartObject();
        for (std::size_t field = 0; field < fields.size(); ++field) {
            if (fields[field])
                fine = fine && writer.Key(kEditKeys[field]) && text(writer, *fields[field]);
        }
        fine = fine && writer.EndObject();
    }
    fine = fine && writer.EndObject() && writer.Key("structure") && writer.StartObject() && writer.Key("complete") &&
           writer.Bool(project.structure.complete) && writer.Key("nodes") && writer.StartObject();
    // The pointer is the key and the kind its value; the two calls must stay a pair in this order.
    for (const RecordedNode& node : project.structure.nodes)
        fine = fine && text(writer, node.pointer) && text(writer, node.kind);
    // Closes "nodes" and "structure"; projectText closes the top object it opened.
    return fine && writer.EndObject() && writer.EndObject();
}

}  // namespace

std::optional<std::string> projectText(const Project& project, Message& why)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.SetIndent(' ', 2);
    if (!writer.StartObject() || !writeFields(writer, project) || !writer.EndObject()) {
        why = Message(WINDOW_TEXT("CoreMessage", "a text of the project (the sample, a key or an edit) is not UTF-8"));
        return std::nullopt;
    }
    // Equality is refused too because the line break added below is one more byte: a buffer of
    // kMostFileBytes - 1 gives a file of exactly kMostFileBytes.
    if (buffer.GetSize() >= Project::kMostFileBytes) {
        why = Message(WINDOW_TEXT("CoreMessage", "the project is larger than a project file can be (%1 MiB)"),
                      {std::to_string(Project::kMostFileBytes >> 20)});
        return std::nullopt;
    }
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

std::optional<Project> readProject(std::string_view text, ParseError& error)
{
    // As a sample's, a UTF-8 byte order mark is dropped, so that columns count as an editor shows them.
    const EncodingGuess guess = guessTextEncoding(text.substr(0, 4));
    if (guess.encoding != TextEncoding::Utf8) {
        error = parseErrorAt(
            text, 0,
            Message(WINDOW_TEXT("CoreMessage", "not a project file: the text is %1; a project file is UTF-8"),
                    {std::string(textEncodingName(guess.encoding))}));
        return std::nullopt;
    }
    // From here on every offset counts from after the mark, in the parse, in valueStart and in the
    // errors alike.
    text.remove_prefix(guess.byteOrderMark);
    // RapidJSON's string stream reads up to a NUL: one inside the text is an error there.
    const std::string terminated(text);
    rapidjson::StringStream stream(terminated.c_str());
    NodeBuilder builder;
    rapidjson::Reader reader;
    // The iterative parse keeps its nesting off the call stack. Numbers as strings make RapidJSON
    // call RawNumber, the one number handler that builds a Node.
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult parsed = reader.Parse<kFlags>(stream, builder);
    // Tested before IsError, because the handler's refusal also ends the parse with an error,
    // whose general reason would hide the key. The text was read as JSON up to this value, which
    // is as far as valueStart goes.
    if (builder.repeated) {
        error = parseErrorAt(text, valueStart(text, builder.repeated->value.ordinal),
                             Message(WINDOW_TEXT("CoreMessage", "\"%1\" is given twice"), {builder.repeated->key}));
        return std::nullopt;
    }
    // Without an error, a parse that ends before the end of the text has met a NUL after the top
    // value, which the stream takes for the end.
    if (parsed.IsError() || stream.Tell() < text.size()) {
        const std::size_t offset = parsed.IsError() ? parsed.Offset() : stream.Tell();
        // RapidJSON says its own reasons in English.
        const Message reason = builder.tooDeep
                                   ? Message(WINDOW_TEXT("CoreMessage", "nested deeper than a project file is"))
                               : parsed.IsError() ? Message(std::string(rapidjson::GetParseError_En(parsed.Code())))
                                                  : Message(WINDOW_TEXT("CoreMessage", "a NUL character is no JSON"));
        error = parseErrorAt(text, offset, Message(WINDOW_TEXT("CoreMessage", "not a project file: %1"), {reason}));
        return std::nullopt;
    }
    // The builder owns the tree, and the Project gets copies of its texts, so nothing in the
    // result points into it.
    return ProjectReader(text, error).read(builder.top);
}

bool isProjectStep(std::string_view step)
{
    // The names must match exactly, case included; an empty step is none of them.
    for (const std::string_view name : kSteps) {
        if (step == name)
            return true;
    }
    return false;
}

}  // namespace jsonvelmora
