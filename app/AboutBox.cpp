#include "app/AboutBox.h"

#include <QPushButton>
#include <array>

namespace spulino::app {
namespace {

using catalogs::Color;
using ui::Align;
using ui::Kind;
using ui::Look;

constexpr Look kProductName{ui::Fill{}, Color::clBlue, ui::kArialBold, Align::Center};
constexpr Look kSmallPrint{ui::Fill{}, Color::clBlack, ui::kSansSerifBold};
constexpr Look kCredits{ui::Fill{}, Color::clBlack, ui::kSansSerifBold, Align::Center, true};

// Places in pixels in the box, or in Panel1 where the last column names it.
// clang-format off
constexpr auto kControls = std::to_array<ui::ControlRow>({
    {"Panel1",      Kind::Panel,   {8, 8, 281, 161},   ""},
    {"ProgramIcon", Kind::Picture, {48, 32, 97, 65},   ":/spulino/about.svg", {}, {}, "Panel1"},
    {"Produktname", Kind::Label,   {40, 8, 212, 22},   "Spulino", kProductName, {}, "Panel1"},
    {"Version",     Kind::Label,   {168, 64, 80, 16},  "Version 1.0a", kSmallPrint, {}, "Panel1"},
    {"Credits",     Kind::Label,   {32, 104, 227, 26}, "Ringkerne und Luftspulen berechnet für Funkamateure",
     kCredits, {}, "Panel1"},
    {"Comments",    Kind::Label,   {121, 136, 50, 16}, "11/2000", kSmallPrint, {}, "Panel1"},
    {"OKButton",    Kind::Button,  {111, 178, 77, 27}, "OK", kSmallPrint},
});
// clang-format on

constexpr QSize kClientSize{298, 213};

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, ui::kFixedDialogFlags) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Software für Funkamateure "));
  setFont(ui::MakeFont(ui::kSystem));
  setFixedSize(kClientSize);
  ui::PaintFace(this, ui::kButtonFaceColor);
  setModal(false);
  controls_ = ui::BuildControls(this, kControls, nullptr);
  auto* ok = qobject_cast<QPushButton*>(controls_.Widget("OKButton"));
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

void AboutBox::ShowInFront() {
  show();
  raise();
  activateWindow();
}

}  // namespace spulino::app
