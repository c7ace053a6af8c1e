/*
 * Pins down the install records format: WriteInstallRecords must produce exact bytes,
 * ReadInstallRecords must give back every field and refuse damaged or foreign text as a whole, and
 * PutRecord and DropRecordsOf must match apps byte for byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/InstallRecords.h"

namespace corvane {
namespace {

// Only app, version and time vary; the other three fields are the same in every record.
InstallRecord Record(const std::string& app, const std::string& version, std::int64_t time) {
  return InstallRecord{"Adobe Illustrator 2025", app, "C:\\AI\\Plug-ins\\Tovalin.aip", version, "ab12", time};
}

TEST(InstallRecords, ExactBytes) {
  EXPECT_EQ(WriteInstallRecords({}),
            "{\n"
            "  \"format\":\"tovalin.installs.v1\",\n"
            "  \"installs\": []\n"
            "}\n");
  const std::vector<InstallRecord> records = {Record("C:\\AI\\Illustrator.exe", "1.2.0", 1735689600),
                                              Record("D:\\\"q\"\\x", "1.0", -5)};
  EXPECT_EQ(WriteInstallRecords(records),
            "{\n"
            "  \"format\":\"tovalin.installs.v1\",\n"
            "  \"installs\": [\n"
            "    {\"illustrator\":\"Adobe Illustrator 2025\", \"app\":\"C:\\\\AI\\\\Illustrator.exe\", "
            "\"path\":\"C:\\\\AI\\\\Plug-ins\\\\Tovalin.aip\", \"version\":\"1.2.0\", \"sha256\":\"ab12\", "
            "\"time\":1735689600},\n"
            "    {\"illustrator\":\"Adobe Illustrator 2025\", \"app\":\"D:\\\\\\\"q\\\"\\\\x\", "
            "\"path\":\"C:\\\\AI\\\\Plug-ins\\\\Tovalin.aip\", \"version\":\"1.0\", \"sha256\":\"ab12\", "
            "\"time\":-5}\n"
            "  ]\n"
            "}\n");
}

TEST(InstallRecords, RoundTrip) {
  // The second record carries non-ASCII UTF-8, a control byte, an empty version and time 0, and
  // all of them must come back unchanged.
  const std::vector<InstallRecord> written = {Record("C:\\AI\\Illustrator.exe", "1.2.0", 1735689600),
                                              Record("D:\\É\\ü\x01\\Illustrator.exe", "", 0)};
  std::vector<InstallRecord> read;
  ASSERT_TRUE(ReadInstallRecords(WriteInstallRecords(written), read));
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t index = 0; index < read.size(); ++index) {
    EXPECT_EQ(read[index].illustrator, written[index].illustrator);
    EXPECT_EQ(read[index].app, written[index].app);
    EXPECT_EQ(read[index].path, written[index].path);
    EXPECT_EQ(read[index].version, written[index].version);
    EXPECT_EQ(read[index].sha256, written[index].sha256);
    EXPECT_EQ(read[index].time, written[index].time);
  }
}

// Any structural fault fails the whole read, down to one non-object element among good ones. A
// record without a string app is skipped and the rest are kept. The format must also match in
// case.
TEST(InstallRecords, ReadingRules) {
  const std::string good = R"({"illustrator":"AI","app":"C:\\a.exe","path":"p","version":"1.0","sha256":"s","time":7})";
  const struct {
    const char* why;
    std::string text;
    bool ok;
    std::vector<std::string> apps;
  } cases[] = {
      {"empty file", "", false, {}},
      {"damaged JSON", R"({"format":"tovalin.installs.v1","installs":[)", false, {}},
      {"top is an array", "[" + good + "]", false, {}},
      {"other format", R"({"format":"tovalin.installs.v2","installs":[)" + good + "]}", false, {}},
      {"format of another case", R"({"format":"Tovalin.installs.v1","installs":[)" + good + "]}", false, {}},
      {"format not a string", R"({"format":1,"installs":[)" + good + "]}", false, {}},
      {"no installs", R"({"format":"tovalin.installs.v1"})", false, {}},
      {"installs an object", R"({"format":"tovalin.installs.v1","installs":{}})", false, {}},
      {"an element that is not an object", R"({"format":"tovalin.installs.v1","installs":[)" + good + ",3," + good + "]}",
       false, {}},
      {"a record without app", R"({"format":"tovalin.installs.v1","installs":[{"path":"p"},)" + good + "]}", true,
       {"C:\\a.exe"}},
      {"app of another type", R"({"format":"tovalin.installs.v1","installs":[{"app":5},)" + good + "]}", true,
       {"C:\\a.exe"}},
      {"other members ignored", R"({"format":"tovalin.installs.v1","x":1,"installs":[{"app":"b","more":[1]}]})", true,
       {"b"}},
  };
  // The vector starts with one left-over record. A failed read leaves the vector empty, and a
  // successful one holds only what was read, so the left-over never shows up in apps.
  for (const auto& c : cases) {
    std::vector<InstallRecord> records = {Record("left over", "", 0)};
    EXPECT_EQ(ReadInstallRecords(c.text, records), c.ok) << c.why;
    std::vector<std::string> apps;
    for (const InstallRecord& record : records) apps.push_back(record.app);
    EXPECT_EQ(apps, c.apps) << c.why;
  }
}

// A version that is not a string reads as empty, a time given as a string reads as 0, and the time
// 12.9 is cut to 12.
TEST(InstallRecords, FieldsOfOtherTypesReadAsEmptyOrZero) {
  std::vector<InstallRecord> records;
  ASSERT_TRUE(ReadInstallRecords(
      R"({"format":"tovalin.installs.v1","installs":[{"app":"a","version":2,"time":"7"},{"app":"b","time":12.9}]})",
      records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].version, "");
  EXPECT_EQ(records[0].time, 0);
  EXPECT_EQ(records[1].time, 12);
}

TEST(InstallRecords, RecordingReplacesOnlyTheSameAppByteForByte) {
  std::vector<InstallRecord> records;
  PutRecord(records, Record("C:\\AI\\Illustrator.exe", "1.0.0", 1));
  PutRecord(records, Record("c:\\ai\\illustrator.exe", "1.0.0", 2));  // another case: another record
  PutRecord(records, Record("C:\\AI\\Illustrator.exe", "1.1.0", 3));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].app, "c:\\ai\\illustrator.exe");
  EXPECT_EQ(records[1].version, "1.1.0");
  EXPECT_EQ(records[1].time, 3);

  // Dropping uses the same exact match, so only the upper-case spelling goes, and an app with no
  // record changes nothing.
  DropRecordsOf(records, "C:\\AI\\Illustrator.exe");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].app, "c:\\ai\\illustrator.exe");
  DropRecordsOf(records, "C:\\Other\\Illustrator.exe");
  EXPECT_EQ(records.size(), 1u);
}

}  // namespace
}  // namespace corvane
