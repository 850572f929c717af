#pragma once

#include "tokenread.h"

#include <rapidjson/error/error.h>

#include <vector>

namespace jsonvelmora {

// Reads one JSON text from a source (see tokenread.h) and hands its handler the
// events RapidJSON's iterative reader gives, in the same order, with the same
// error codes at the same offsets: StartObject, EndObject(count), StartArray,
// EndArray(count), Null, Bool, RawNumber and StringRead. Any of them returning
// false stops the reading. A NUL byte is read as the end of the text, as the
// reader reads it. Its own loop: the reader's table of states cost an indirect
// jump the processor mispredicts at every token.
template <typename Source, typename Handler>
class DocumentReader {
public:
    DocumentReader(Source& source, Handler& handler) : m_source(source), m_handler(handler) {}

    rapidjson::ParseResult read()
    {
        skipSpace(m_source);
        while (!m_result.IsError() && m_source.Peek() != '\0') {
            step(m_source.Peek());
            if (!m_result.IsError())
                skipSpace(m_source);
        }
        if (!m_result.IsError() && m_state != State::Finish)
            failHere();
        return m_result;
    }

private:
    // The reader's states between tokens: what was read last.
    enum class State {
        Start,
        Finish,
        ObjectInitial,
        MemberKey,
        KeyValueDelimiter,
        MemberValue,
        MemberDelimiter,
        ArrayInitial,
        Element,
        ElementDelimiter
    };

    struct Open {
        bool object;
        rapidjson::SizeType count;  // members or elements before the last delimiter
    };

    void step(char c)
    {
        switch (m_state) {
        case State::ArrayInitial:
            if (c == ']')
                return close(false);
            [[fallthrough]];
        case State::Start:
        case State::KeyValueDelimiter:
        case State::ElementDelimiter:
            if (c == ',' || c == ':' || c == ']' || c == '}')
                return failHere();
            return value(c);
        case State::ObjectInitial:
            if (c == '}')
                return close(true);
            [[fallthrough]];
        case State::MemberDelimiter:
            if (c != '"')
                return failHere();
            readString(m_source, m_handler, true, fail());
            m_state = State::MemberKey;
            return;
        case State::MemberKey:
            if (c != ':')
                return failHere();
            m_source.Take();
            m_state = State::KeyValueDelimiter;
            return;
        case State::MemberValue:
            if (c == ',')
                return delimiter(State::MemberDelimiter);
            if (c == '}')
                return close(true);
            return failHere();
        case State::Element:
            if (c == ',')
                return delimiter(State::ElementDelimiter);
            if (c == ']')
                return close(false);
            return failHere();
        case State::Finish: return failHere();
        }
    }

    // Any byte that starts no other value starts a number, as the reader has it.
    void value(char c)
    {
        switch (c) {
        case '{': return open(true);
        case '[': return open(false);
        case '"': readString(m_source, m_handler, false, fail()); break;
        case 't': literal("rue", [this] { return m_handler.Bool(true); }); break;
        case 'f': literal("alse", [this] { return m_handler.Bool(false); }); break;
        case 'n': literal("ull", [this] { return m_handler.Null(); }); break;
        default: readNumber(m_source, m_handler, fail()); break;
        }
        afterValue();
    }

    template <typename Event>
    void literal(const char* rest, Event event)
    {
        m_source.Take();
        for (const char* at = rest; *at != '\0'; ++at) {
            if (m_source.Peek() != *at)
                return stop(rapidjson::kParseErrorValueInvalid);
            m_source.Take();
        }
        if (!event())
            stop(rapidjson::kParseErrorTermination);
    }

    // The handler hears of a bracket before it is taken.
    void open(bool object)
    {
        m_open.push_back({object, 0});
        if (!(object ? m_handler.StartObject() : m_handler.StartArray()))
            return stop(rapidjson::kParseErrorTermination);
        m_source.Take();
        m_state = object ? State::ObjectInitial : State::ArrayInitial;
    }

    void close(bool object)
    {
        const bool lastIsValue = m_state == State::MemberValue || m_state == State::Element;
        const rapidjson::SizeType count = m_open.back().count + (lastIsValue ? 1 : 0);
        m_open.pop_back();
        if (!(object ? m_handler.EndObject(count) : m_handler.EndArray(count)))
            return stop(rapidjson::kParseErrorTermination);
        m_source.Take();
        afterValue();
    }

    void delimiter(State next)
    {
        m_source.Take();
        ++m_open.back().count;
        m_state = next;
    }

    void afterValue()
    {
        m_state = m_open.empty() ? State::Finish : m_open.back().object ? State::MemberValue : State::Element;
    }

    // The error of a byte the state does not allow, or of the text ending there.
    void failHere()
    {
        switch (m_state) {
        case State::Start: return stop(rapidjson::kParseErrorDocumentEmpty);
        case State::Finish: return stop(rapidjson::kParseErrorDocumentRootNotSingular);
        case State::ObjectInitial:
        case State::MemberDelimiter: return stop(rapidjson::kParseErrorObjectMissName);
        case State::MemberKey: return stop(rapidjson::kParseErrorObjectMissColon);
        case State::MemberValue: return stop(rapidjson::kParseErrorObjectMissCommaOrCurlyBracket);
        case State::KeyValueDelimiter:
        case State::ArrayInitial:
        case State::ElementDelimiter: return stop(rapidjson::kParseErrorValueInvalid);
        case State::Element: return stop(rapidjson::kParseErrorArrayMissCommaOrSquareBracket);
        }
    }

    void stop(rapidjson::ParseErrorCode code) { m_result.Set(code, m_source.Tell()); }

    auto fail()
    {
        return [this](rapidjson::ParseErrorCode code, std::size_t offset) { m_result.Set(code, offset); };
    }

    Source& m_source;
    Handler& m_handler;
    State m_state = State::Start;
    std::vector<Open> m_open;
    rapidjson::ParseResult m_result;
};

}  // namespace jsonvelmora
