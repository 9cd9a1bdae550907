#include "engine/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

void KeepFirstOfEqualKeys(Json::Object& members) {
    constexpr std::size_t kFewEnoughToCompare = 48;
    bool mayRepeat = members.size() > kFewEnoughToCompare;
    for (std::size_t i = 1; i < members.size() && !mayRepeat; ++i) {
        for (std::size_t j = 0; j < i && !mayRepeat; ++j) mayRepeat = members[i].first == members[j].first;
    }
    if (!mayRepeat) return;
    std::unordered_set<std::string> seen;
    std::erase_if(members, [&](const Json::Member& member) { return !seen.insert(member.first).second; });
}

}  // namespace

/// Turns the library's parse events into a value.
class Json::Builder {
public:
    Json root;

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(const std::string& value) { return Put(value); }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Array()); }
    bool start_object(std::size_t) { return Open(Object()); }

    bool key(const std::string& name) {
        std::get<Object>(open_.back()->value_).emplace_back(name, Json());
        return true;
    }

    bool end_array() {
        open_.pop_back();
        return true;
    }

    bool end_object() {
        KeepFirstOfEqualKeys(std::get<Object>(open_.back()->value_));
        return end_array();
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        throw FormatError("Malformed JSON:" + ValidUtf8(message.substr(message.find(']') + 1, 300)));
    }

private:
    Json& Next() {
        if (open_.empty()) return root;
        if (auto* items = std::get_if<Array>(&open_.back()->value_)) return items->emplace_back();
        return std::get<Object>(open_.back()->value_).back().second;
    }

    bool Put(Json value) {
        Next() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (open_.size() == kMaxDepth) throw FormatError("The JSON is nested too deeply");
        open_.push_back(&(Next() = std::move(container)));
        return true;
    }

    std::vector<Json*> open_;
};

class Json::Writer {
public:
    std::string out;

    explicit Writer(int indent) : indent_(std::max(indent, 0)) {}

    void operator()(const Json& value) { std::visit(*this, value.value_); }
    void operator()(std::monostate) { out += "null"; }
    void operator()(bool value) { out += value ? "true" : "false"; }
    void operator()(std::int64_t value) { AppendText(out, value); }
    void operator()(std::uint64_t value) { AppendText(out, value); }
    void operator()(const Array& items) { WriteAll('[', items, ']'); }
    void operator()(const Object& members) { WriteAll('{', members, '}'); }

    void operator()(double value) {
        if (!std::isfinite(value)) return (*this)(std::monostate());
        const std::string text = ToText(value);
        out += text;
        if (text.find_first_of(".e") == std::string::npos) out += ".0";
    }

    void operator()(const std::string& text) {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void operator()(const Member& member) {
        (*this)(member.first);
        out += indent_ != 0 ? ": " : ":";
        (*this)(member.second);
    }

private:
    template <class Entries>
    void WriteAll(char open, const Entries& entries, char close) {
        if (++depth_ > kMaxDepth) throw FormatError("The JSON is nested too deeply");
        out += open;
        for (const auto& entry : entries) {
            if (&entry != entries.data()) out += ',';
            BreakLine();
            (*this)(entry);
        }
        --depth_;
        if (!entries.empty()) BreakLine();
        out += close;
    }

    void BreakLine() {
        if (indent_ != 0) out.append("\n").append(depth_ * indent_, ' ');
    }

    std::size_t indent_;
    std::size_t depth_ = 0;
};

Json::Json(float value) : value_(ParseNumber<double>(ToText(value)).value_or(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    // The library takes a NUL byte for the end of the text and would accept whatever follows it. No valid text holds
    // one: inside a string it must be escaped.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const std::size_t lineStart = text.rfind('\n', nul) + 1;  // 0 when there is no earlier line.
        throw FormatError(Format("Malformed JSON: parse error at line {0}, column {1}: a NUL byte",
                                 std::count(text.begin(), text.begin() + nul, '\n') + 1, nul - lineStart + 1));
    }
    Builder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
    Writer writer(indent);
    writer(*this);
    return std::move(writer.out);
}

void Json::ThrowExpected(const char* expected) const {
    const std::string found = IsArray() ? "a list" : IsObject() ? "an object" : ValidUtf8(Dump().substr(0, 60));
    throw FormatError(Format("Expected {0}, found {1}", expected, found));
}

template <class T>
const T& Json::Get(const char* expected) const {
    if (!Is<T>()) ThrowExpected(expected);
    return std::get<T>(value_);
}

bool Json::AsBool() const { return Get<bool>("true or false"); }
const std::string& Json::AsString() const { return Get<std::string>("a text"); }
const Json::Array& Json::Items() const { return Get<Array>("a list"); }
const Json::Object& Json::Members() const { return Get<Object>("an object"); }

double Json::AsDouble() const {
    if (Is<std::int64_t>()) return static_cast<double>(std::get<std::int64_t>(value_));
    if (Is<std::uint64_t>()) return static_cast<double>(std::get<std::uint64_t>(value_));
    return Get<double>("a number");
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) ThrowExpected("a number in range");
    return value;
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : std::get<Object>(value_)) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    if (!IsObject()) ThrowExpected("an object");
    throw FormatError(Format("The key '{0}' is missing", key));
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) value_ = Object();
    if (!IsObject()) ThrowExpected("an object");
    if (const Json* existing = Find(key)) {
        const_cast<Json&>(*existing) = std::move(value);
    } else {
        std::get<Object>(value_).emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (IsNull()) value_ = Array();
    if (!IsArray()) ThrowExpected("a list");
    std::get<Array>(value_).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace Engine
