// SPDX-License-Identifier: GPL-3.0-or-later
// The keystroke path in the real window: from an edit's text change to every
// label of its page updated. Painting is left out: no events are processed
// while the clock runs.
//   QT_QPA_PLATFORM=offscreen window_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdlib>
#include <string>

#include "app/MainWindow.h"
#include "bench/WorkedExamples.h"
#include "pages/Handlers.h"

namespace spulino::bench {
namespace {

template <typename Widget>
Widget* Find(QWidget& window, std::string_view name) {
  auto* widget = window.findChild<Widget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (widget == nullptr) std::abort();
  return widget;
}

// Fills the handler's page with its worked example and brings the page to the front.
QLineEdit* PreparePage(app::MainWindow& window, const PageInput& input) {
  const pages::Handler* handler = pages::FindHandler(input.handler);
  if (handler == nullptr) std::abort();
  for (std::size_t i = 0; i < handler->lists.size(); ++i) {
    Find<QComboBox>(window, handler->lists[i])->setCurrentIndex(input.selections[i]);
  }
  for (std::size_t i = 0; i < handler->edits.size(); ++i) {
    Find<QLineEdit>(window, handler->edits[i])->setText(QString::fromUtf8(input.texts[i]));
  }
  QLineEdit* edit = Find<QLineEdit>(window, handler->edits.front());
  auto* notebook = Find<QTabWidget>(window, "TabbedNotebook1");
  for (int page = 0; page < notebook->count(); ++page) {
    if (notebook->widget(page)->isAncestorOf(edit)) notebook->setCurrentIndex(page);
  }
  QApplication::processEvents();
  return edit;
}

void RegisterKeystrokes(app::MainWindow& window) {
  for (const PageInput& input : PageInputs()) {
    if (input.label != "worked") continue;
    const std::string name = "Keystroke/" + std::string(input.handler);
    benchmark::RegisterBenchmark(name.c_str(), [&window, &input](benchmark::State& state) {
      QLineEdit* edit = PreparePage(window, input);
      // A digit typed and taken back again: each is a change that recalculates.
      const QString texts[] = {QString::fromUtf8(input.texts.front()) + u'1', QString::fromUtf8(input.texts.front())};
      std::size_t next = 0;
      for (auto _ : state) {
        edit->setText(texts[next]);
        next ^= 1;
      }
      QApplication::processEvents();
    });
  }
}

}  // namespace
}  // namespace spulino::bench

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  spulino::app::MainWindow window(spulino::app::WindowSettings{{U','}, {}});
  window.show();
  int page = 0;  // every page built, not only the one shown
  while (window.Page(page) != nullptr) ++page;
  QApplication::processEvents();
  spulino::bench::RegisterKeystrokes(window);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
