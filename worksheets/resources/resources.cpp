/*
 * Gathers the program's templates, strings and icons and hands them to appframe, where they are
 * looked up by number. Two constant tables drive the work, so a new template or icon needs a row
 * here. One call to InstallResources does it all.
 */
#include "resources/resources.h"

#include "resources/resourceids.h"
#include "resources/strings.h"
#include "resources/templates.h"

#include "appframe/dialogtemplate.h"
#include "appframe/iconregistry.h"
#include "appframe/stringtable.h"
#include "appframe/svgicon.h"

#include <QIcon>

// The icons are compiled into the library; a static library needs its resources pulled in by name.
static void InitIconResources() {
    // Q_INIT_RESOURCE can't be used inside a namespace, so this function stands at global scope.
    Q_INIT_RESOURCE(resources);
}

namespace resources {

namespace {

struct IconResource {
    int id;
    const char* path;
};

constexpr IconResource Icons[] = {
    {icons::Program, ":/worksheets/icons/program.svg"},
    {icons::CarExpense, ":/worksheets/icons/carexpense.svg"},
    {icons::IncomeSplitting, ":/worksheets/icons/incomesplitting.svg"},
    {icons::Growth, ":/worksheets/icons/growth.svg"},
    {icons::Discounting, ":/worksheets/icons/discounting.svg"},
    {icons::BreakEven, ":/worksheets/icons/breakeven.svg"},
};

using TemplateMaker = appframe::DialogTemplate (*)();

constexpr TemplateMaker Templates[] = {
    AboutTemplate,      GrowthTemplate,          HelpTemplate,      DiscountingTemplate,
    CarExpenseTemplate, IncomeSplittingTemplate, BreakEvenTemplate, UnknownWorksheetTemplate,
};

} // namespace

void InstallResources() {
    // The icon paths start with ":/" and resolve only after this call, so it comes before the icon
    // loop.
    InitIconResources();
    for (TemplateMaker make : Templates)
        appframe::RegisterTemplate(make());
    appframe::InstallStrings(StringTable());
    for (const IconResource& icon : Icons)
        appframe::RegisterIcon(icon.id, appframe::SvgIcon(QString::fromLatin1(icon.path)));
}

} // namespace resources
