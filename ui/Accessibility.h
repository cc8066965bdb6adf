// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology (a screen reader; on Linux through AT-SPI) reads
// from the window where Qt's own interfaces fall short:
// - an output label (OutputLabel) is a label named for what it shows, with
//   its reading as value and text: "Windungszahl", "45.2";
// - a read-only list keeps its accessible name after a pick ("Kerngröße"),
//   the picked item its value and text ("T50"); Qt on Linux would rename the
//   list after the item;
// - the tab of the page shown is selected.

class QComboBox;
class QTabBar;

namespace spulino::ui {

// Puts the interfaces above in place for every widget asked about from then
// on; call it before the widgets are made. Later calls do nothing.
void InstallAccessibleInterfaces();

// Every change of the picked item raises a text update for the list: from
// "" to "T50", from "T50" to "T68".
void AnnouncePicks(QComboBox* list);

// Qt announces the tab that becomes selected; this announces the one that
// stops being selected as well.
void AnnounceTabChanges(QTabBar* tabs);

}  // namespace spulino::ui
