/*
 * Turns a typed word into a dialog through a fixed table: FindCommandWord tries the entries in
 * order, and the entry it finds holds the function that builds the dialog. Nothing is built until
 * that function is called, and each call gives a new dialog that the caller owns. The word "all"
 * has no entry, so looking it up gives nullptr.
 */
#include "shell/commandword.h"

#include "resources/resourceids.h"
#include "sheets/breakevenworksheet.h"
#include "sheets/carexpenseworksheet.h"
#include "sheets/discountingworksheet.h"
#include "sheets/growthworksheet.h"
#include "sheets/incomesplittingworksheet.h"

namespace shell {

namespace {

template <int TemplateId> std::unique_ptr<appframe::TemplateDialog> CreateBox() {
    return std::make_unique<appframe::TemplateDialog>(TemplateId);
}

template <class Worksheet> std::unique_ptr<appframe::TemplateDialog> CreateWorksheet() {
    return std::make_unique<Worksheet>();
}

// Lives for the whole run, so entry pointers and spans handed out stay valid.
constexpr CommandWord Words[] = {
    {u"growth", &CreateWorksheet<sheets::GrowthWorksheet>},
    {u"discounting", &CreateWorksheet<sheets::DiscountingWorksheet>},
    {u"breakeven", &CreateWorksheet<sheets::BreakEvenWorksheet>},
    {u"auto", &CreateWorksheet<sheets::CarExpenseWorksheet>},
    {u"splitting", &CreateWorksheet<sheets::IncomeSplittingWorksheet>},
    {u"about", &CreateBox<resources::templates::About>},
};

// Each name also stands in Words, so FindCommandWord resolves it.
constexpr QStringView All[] = {u"breakeven", u"splitting", u"auto", u"discounting", u"growth"};

char16_t FoldAsciiLetter(char16_t c) {
    // For 'G', 0x47 - 0x41 + 0x61 gives 0x67, 'g'.
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

bool WordMatches(QStringView typed, QStringView name) {
    // Equal lengths also keep name[i] in range below.
    if (typed.size() != name.size())
        return false;
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (FoldAsciiLetter(typed[i].unicode()) != FoldAsciiLetter(name[i].unicode()))
            return false;
    return true;
}

std::span<const CommandWord> CommandWords() {
    return Words;
}

const CommandWord* FindCommandWord(QStringView typed) {
    for (const CommandWord& word : Words)
        if (WordMatches(typed, word.word))
            return &word;
    return nullptr;
}

std::span<const QStringView> AllOrder() {
    return All;
}

std::unique_ptr<appframe::TemplateDialog> CreateUnknownWorksheetDialog() {
    return CreateBox<resources::templates::UnknownWorksheet>();
}

} // namespace shell
