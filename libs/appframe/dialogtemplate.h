#pragma once
// Dialog templates as data: a dialog's caption, rectangle and font, and its controls in template
// (tab) order, every rectangle in dialog units. A TemplateDialog builds its widgets from one of these.

#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

namespace appframe {

// Style bits of dialogs and controls, with the values the old dialog manager gave them so that
// tables can be written down as they were designed.
namespace style {
inline constexpr std::uint32_t Visible = 0x10000000;
inline constexpr std::uint32_t Disabled = 0x08000000;
inline constexpr std::uint32_t Border = 0x00800000;
inline constexpr std::uint32_t TabStop = 0x00010000;
inline constexpr std::uint32_t Group = 0x00020000;
inline constexpr std::uint32_t SysMenu = 0x00080000;
inline constexpr std::uint32_t Caption = 0x00C00000;
inline constexpr std::uint32_t Popup = 0x80000000;
inline constexpr std::uint32_t ModalFrame = 0x00000080; // dialog style
// The low four bits of a control's style say what kind of its class it is (a static's alignment
// or icon, a button's push or default push); the values below are compared with these bits alone.
inline constexpr std::uint32_t TypeMask = 0x000F;
constexpr std::uint32_t TypeOf(std::uint32_t styleBits) {
    return styleBits & TypeMask;
}
// "static"
inline constexpr std::uint32_t StaticLeft = 0x0000;
inline constexpr std::uint32_t StaticCenter = 0x0001;
inline constexpr std::uint32_t StaticRight = 0x0002;
inline constexpr std::uint32_t StaticIcon = 0x0003;
// "edit"
inline constexpr std::uint32_t EditLeft = 0x0000;
inline constexpr std::uint32_t EditCenter = 0x0001;
inline constexpr std::uint32_t EditRight = 0x0002;
inline constexpr std::uint32_t EditMultiLine = 0x0004;
inline constexpr std::uint32_t EditAutoHScroll = 0x0080;
inline constexpr std::uint32_t EditReadOnly = 0x0800;
// "button"
inline constexpr std::uint32_t PushButton = 0x0000;
inline constexpr std::uint32_t DefPushButton = 0x0001;
} // namespace style

struct ControlTemplate {
    QString className; // window class name: "static", "edit", "button", "Bevel", "ZCtl3dBtn", ...
    int id = -1;       // control id; -1 for controls that are never addressed
    QString text;      // window text; for an icon control "#<icon id>"
    QRect rect;        // x, y, width, height in dialog units
    std::uint32_t style = style::Visible;
};

struct DialogTemplate {
    int id = 0;
    QString caption;
    QRect rect;            // position and size in dialog units
    QString fontFace;      // e.g. "Arial", "MS Sans Serif"
    int fontPointSize = 8; // points
    std::uint32_t style = style::Popup | style::Caption | style::SysMenu | style::ModalFrame;
    std::vector<ControlTemplate> controls;
};

// The program's templates, registered once at start-up by its resources and looked up by id.
void RegisterTemplate(const DialogTemplate& dialogTemplate);
const DialogTemplate* FindTemplate(int id);

} // namespace appframe
