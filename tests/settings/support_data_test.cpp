// The support data of the settings, held to the table it was taken from (a copy sits beside
// this test): every control of the table has its data, every row of the catalogue and
// every password control has the table's, and the counts come out as the table gives them.
#include "mainwindow/setting_truth.h"
#include "settings/catalogue.h"
#include "settings/support_summary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TableRow {
    std::string worksFrom, worksUntil, windows10, windows11, note;
};

// The table's rows by control; the table is UTF-8, tab-separated, with a header line.
std::map<std::string, TableRow> SupportTable() {
    std::ifstream file(SORVANTO_TEST_DATA_DIR "settings-support.tsv");
    std::map<std::string, TableRow> rows;
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        fields.resize(9);
        rows[fields[0]] = {fields[4], fields[5], fields[6], fields[7], fields[8]};
    }
    return rows;
}

std::string EdgeText(const ReleaseEdge& edge) {
    switch (edge.kind) {
    case ReleaseEdge::Kind::Release:
        return ReleaseName(edge.release).substr(std::string("Windows ").size());
    case ReleaseEdge::Kind::Current:
        return "current";
    case ReleaseEdge::Kind::Never:
        return "none";
    case ReleaseEdge::Kind::Unknown:
        break;
    }
    return "?";
}

std::string VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Yes:
        return "yes";
    case Verdict::Partly:
        return "partly";
    case Verdict::No:
        return "no";
    case Verdict::Unknown:
        break;
    }
    return "unknown";
}

TEST(SupportData, EveryRowOfTheCatalogueHasIt) {
    for (const SettingRow& row : Catalogue())
        EXPECT_TRUE(row.support.has_value()) << row.control;
}

TEST(SupportData, CoversExactlyTheControlsOfTheTable) {
    const std::map<std::string, TableRow> table = SupportTable();
    ASSERT_EQ(table.size(), 96u);
    std::set<std::string> tableControls, dataControls;
    for (const auto& [control, row] : table)
        tableControls.insert(control);
    for (const ControlSupport& entry : SettingTruth::EveryControl())
        EXPECT_TRUE(dataControls.insert(entry.control).second) << entry.control << " twice";
    EXPECT_EQ(dataControls, tableControls);
}

TEST(SupportData, HoldsTheTablesValuesForEachControl) {
    const std::map<std::string, TableRow> table = SupportTable();
    for (const ControlSupport& entry : SettingTruth::EveryControl()) {
        auto found = table.find(entry.control);
        ASSERT_NE(found, table.end()) << entry.control;
        const TableRow& expected = found->second;
        const SettingSupport& support = *entry.support;
        EXPECT_EQ(EdgeText(support.worksFrom), expected.worksFrom) << entry.control;
        EXPECT_EQ(EdgeText(support.worksUntil), expected.worksUntil) << entry.control;
        EXPECT_EQ(VerdictText(support.windows10), expected.windows10) << entry.control;
        EXPECT_EQ(VerdictText(support.windows11), expected.windows11) << entry.control;
        // The table's notes are English; the built-in ones are their Polish translations.
        EXPECT_EQ(support.note.empty(), expected.note.empty()) << entry.control;
    }
}

TEST(SupportData, CountsEachStatusAsTheTableDoes) {
    const std::vector<ControlSupport> controls = SettingTruth::EveryControl();
    EXPECT_EQ(CountStatuses(controls, WindowsRelease::Windows10), (SupportCounts{28, 10, 47, 11}));
    EXPECT_EQ(CountStatuses(controls, WindowsRelease::Windows11), (SupportCounts{27, 10, 48, 11}));
}

} // namespace
