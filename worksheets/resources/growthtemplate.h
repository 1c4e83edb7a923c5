#pragma once
// The control ids of template 102, the growth worksheet, which growthtemplate.cpp lays out. The
// worksheet addresses its controls by these names and by nothing else.

namespace resources::growth {

enum ControlId : int {
    kOwnersEquity = 1000,
    kNetIncome = 1001,
    kAnnualSales = 1002,
    kRate = 1003,
    kSalesNextYear = 1004,
    kSalesYear2 = 1005,
    kSalesYear3 = 1006,
    kTitle = 1007,
    kIntroduction = 1008,
    kHeading = 1009,
    kSalesIntroduction = 1010,
    kSentence = 1011,
    kOwnersEquityFrame = 1017,
    kAnnualSalesFrame = 1018,
    kNetIncomeFrame = 1019,
    kRateFrame = 1020,
    kOwnersEquityHelp = 1021,
    kAnnualSalesHelp = 1022,
    kNetIncomeHelp = 1023,
    kSalesNextYearFrame = 1025,
    kSalesYear2Frame = 1026,
    kSalesYear3Frame = 1027,
    kEquityNote = 1028,
    kSalesNote = 1029,
    kIncomeNote = 1030,
    kRateLabel = 1031,
};

} // namespace resources::growth
