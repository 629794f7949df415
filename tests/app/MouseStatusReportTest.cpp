/*
 * Checks the two renderings of a mouse status report: StatusText, one "name: value" line per
 * field, and StatusJson, one line with its keys in a fixed order and a closing newline. Linked()
 * builds a report with every field known; each test copies it and changes only the fields it is
 * about.
 */
#include "app/MouseStatusReport.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// The baseline: every field set, so any field a test leaves alone shows its known value.
MouseStatusReport Linked()
{
    return {.connections = {"cable", "receiver"},
            .linked = true,
            .batteryPercent = 76,
            .charge = "charging",
            .sensor = "0x3389",
            .profilePosition = 2,
            .profileName = "Work",
            .dpiLevel = 3,
            .dpi = 1600,
            .pollingRateHz = 1000};
}

TEST(MouseStatusReportTest, TheTextHasOneLinePerField)
{
    // Connections are joined with ", ", the battery gets "%", and the profile name and DPI go in
    // brackets after their numbers.
    EXPECT_EQ(StatusText(Linked()), "connection: cable, receiver\n"
                                    "linked: yes\n"
                                    "battery: 76%\n"
                                    "charge: charging\n"
                                    "sensor: 0x3389\n"
                                    "profile: 2 (Work)\n"
                                    "dpi level: 3 (1600 DPI)\n"
                                    "polling rate: 1000 Hz\n");
}

// Empty connections read "none"; a reset battery and an empty charge read "unknown" in the text
// and null in the JSON; false reads "no".
TEST(MouseStatusReportTest, WhatIsNotKnownIsSaidSoInTextAndNullInJson)
{
    MouseStatusReport report = Linked();
    report.connections.clear();
    report.linked = false;
    report.batteryPercent.reset();
    report.charge.clear();
    const std::string text = StatusText(report);
    EXPECT_NE(text.find("connection: none\n"), std::string::npos);
    EXPECT_NE(text.find("linked: no\n"), std::string::npos);
    EXPECT_NE(text.find("battery: unknown\n"), std::string::npos);
    EXPECT_NE(text.find("charge: unknown\n"), std::string::npos);
    EXPECT_EQ(StatusJson(report), "{\"connections\":[],\"linked\":false,\"battery\":null,\"charge\":null,"
                                  "\"sensor\":\"0x3389\",\"profile\":2,\"profileName\":\"Work\",\"dpiLevel\":3,"
                                  "\"dpi\":1600,\"pollingRateHz\":1000}\n");
}

TEST(MouseStatusReportTest, TheJsonIsOneLineWithItsStringsEscaped)
{
    MouseStatusReport report = Linked();
    report.profileName = "say \"hi\"\\ \x01\tend, Ünïcode";
    EXPECT_EQ(StatusJson(report),
              "{\"connections\":[\"cable\",\"receiver\"],\"linked\":true,\"battery\":76,\"charge\":\"charging\","
              "\"sensor\":\"0x3389\",\"profile\":2,\"profileName\":\"say \\\"hi\\\"\\\\ \\u0001\\u0009end, Ünïcode\","
              "\"dpiLevel\":3,\"dpi\":1600,\"pollingRateHz\":1000}\n");
}

} // namespace
} // namespace tarvik
