/*
 * Keeps track of the place in a file while JSON is read, so that a failure names it. `ReadMembers`
 * enters each key through `Within`, which pushes a step, runs the reader and pops the step again;
 * `Fail` joins the steps into the message. The `Detail` readers know no place and throw plain
 * format errors, which gain one on their way out through `Within`.
 */
#include "engine/base/field_io.h"

#include "engine/base/hex_color.h"
#include "engine/base/scope_exit.h"

namespace Engine {

void ReadContext::Fail(std::string_view problem) const {
    std::string place;
    for (const std::string_view step : steps_) {
        // Steps "items", "2" and "name" become "items/2/name"; an empty step adds nothing.
        if (!step.empty()) place.append(place.empty() ? "" : "/").append(step);
    }
    throw ContentError(Format(place.empty() ? "{0}: {2}" : "{0}: {1}: {2}", file_, place, problem));
}

void ReadContext::Within(std::string_view step, const std::function<void()>& read) {
    // Only a view is stored, so the caller's text must live until `read` has returned.
    steps_.push_back(step);
    // Declared outside the `try`, so that the step is still on the stack when the handler below
    // calls `Fail`.
    const ScopeExit leaving([this] { steps_.pop_back(); });
    try {
        read();
    } catch (const std::exception& error) {
        // An inner `Within` has already placed such an error, and wrapping it again at each level
        // would repeat the file and path. A `ContentError` that starts with another file's name is
        // still wrapped.
        const bool placed = dynamic_cast<const ContentError*>(&error) != nullptr &&
                            std::string_view(error.what()).starts_with(file_ + ": ");
        if (placed) throw;
        Fail(error.what());
    }
}

void ReadContext::ReadMembers(const Json& object, const std::function<bool(std::string_view, const Json&)>& readField) {
    for (const Json::Member& member : object.Members()) {
        Within(member.first, [&] {
            if (!readField(member.first, member.second) && !ignoreUnknownKeys) Fail("There is no such field");
        });
    }
}

// Refuses every asset unless a derived context overrides it.
std::shared_ptr<Object> ReadContext::LoadAsset(const std::string&, const std::type_info&) {
    Fail("This file can't refer to an asset");
}

Object* ReadContext::FindObject(const std::string&, Accepts) { Fail("This file can't refer to a scene object"); }

void Detail::ReadFloats(const Json& json, std::span<float> lanes) {
    const Json::Array& items = json.Items();
    // The length must match exactly: [1, 2] for three lanes fails instead of leaving one at its
    // default.
    if (items.size() != lanes.size()) throw FormatError(Format("Expected a list of {0} numbers", lanes.size()));
    for (std::size_t i = 0; i < lanes.size(); ++i) lanes[i] = items[i].AsFloat();
}

Color Detail::ReadColor(const Json& json) {
    if (!json.IsString()) {
        // A list must give all four channels, alpha included.
        std::array<float, 4> lanes{};
        ReadFloats(json, lanes);
        return {lanes[0], lanes[1], lanes[2], lanes[3]};
    }
    const auto color = ParseHexColor(json.AsString());
    if (!color) throw FormatError("Expected a colour as #RRGGBB or #RRGGBBAA");
    return color->ToColor();
}

Quaternion Detail::ReadRotation(const Json& json) {
    std::array<float, 3> degrees{};
    ReadFloats(json, degrees);
    return FromEuler({degrees[0], degrees[1], degrees[2]});
}

}  // namespace Engine
