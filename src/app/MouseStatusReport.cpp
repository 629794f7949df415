/*
 * Renders a MouseStatusReport two ways: StatusText as labelled lines for people, StatusJson as one
 * JSON object. Both build lists with Joined. An unknown battery or charge becomes "unknown" in the
 * text and null in the JSON.
 */
#include "app/MouseStatusReport.h"

#include <cstdio>

namespace tarvik {

namespace {

constexpr char kUnknown[] = "unknown";

// Puts the separator only between parts, so {"cable", "receiver"} joined with ", " gives "cable,
// receiver".
std::string Joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

// A JSON string: quotes, backslashes and control characters escaped; other bytes (UTF-8) as they are.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace

std::string StatusText(const MouseStatusReport& report)
{
    // With no open interface the line reads "none" rather than being left empty.
    const std::string connection = report.connections.empty() ? "none" : Joined(report.connections, ", ");
    std::string text;
    text += "connection: " + connection + '\n';
    text += std::string("linked: ") + (report.linked ? "yes" : "no") + '\n';
    // A batteryPercent of 80 prints "battery: 80%"; when it is unset the line reads "unknown".
    text += "battery: " + (report.batteryPercent ? std::to_string(*report.batteryPercent) + "%" : kUnknown) + '\n';
    text += "charge: " + (report.charge.empty() ? kUnknown : report.charge) + '\n';
    text += "sensor: " + report.sensor + '\n';
    text += "profile: " + std::to_string(report.profilePosition) + " (" + report.profileName + ")\n";
    text += "dpi level: " + std::to_string(report.dpiLevel) + " (" + std::to_string(report.dpi) + " DPI)\n";
    text += "polling rate: " + std::to_string(report.pollingRateHz) + " Hz\n";
    return text;
}

std::string StatusJson(const MouseStatusReport& report)
{
    std::vector<std::string> connections;
    // Each name is quoted before joining, giving an array such as ["cable","receiver"].
    for (const std::string& connection : report.connections)
        connections.push_back(Quoted(connection));
    std::string json = "{";
    json += "\"connections\":[" + Joined(connections, ",") + "],";
    json += std::string("\"linked\":") + (report.linked ? "true" : "false") + ',';
    // Numbers are written bare; a missing battery and an empty charge both become null, so scripts
    // can tell unknown values apart.
    json += "\"battery\":" + (report.batteryPercent ? std::to_string(*report.batteryPercent) : "null") + ',';
    json += "\"charge\":" + (report.charge.empty() ? "null" : Quoted(report.charge)) + ',';
    json += "\"sensor\":" + Quoted(report.sensor) + ',';
    json += "\"profile\":" + std::to_string(report.profilePosition) + ',';
    json += "\"profileName\":" + Quoted(report.profileName) + ',';
    json += "\"dpiLevel\":" + std::to_string(report.dpiLevel) + ',';
    json += "\"dpi\":" + std::to_string(report.dpi) + ',';
    json += "\"pollingRateHz\":" + std::to_string(report.pollingRateHz);
    return json + "}\n";
}

} // namespace tarvik
