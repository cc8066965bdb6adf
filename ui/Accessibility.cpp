// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <map>

#include "ui/OutputLabel.h"

namespace spulino::ui {
namespace {

QRect OnScreen(const QWidget* widget, const QRect& area) { return {widget->mapToGlobal(area.topLeft()), area.size()}; }

QString WithoutAccessKey(QString text) {
  // "&&" stands for a drawn "&"; a single "&" marks the access key.
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size(); at = text.indexOf(u'&', at + 1))
    text.remove(at, 1);
  return text;
}

// One line of text that can be read, neither edited nor selected.
class ReadOnlyLine : public QAccessibleTextInterface {
 public:
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int startOffset, int endOffset) const override {
    return Line().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Line().size()); }
  // Every character stands somewhere in the line's box; finer places would
  // serve a magnifier only.
  QRect characterRect(int offset) const override {
    return offset >= 0 && offset < characterCount() ? LineBox() : QRect();
  }
  int offsetAtPoint(const QPoint& point) const override {
    return characterCount() > 0 && LineBox().contains(point) ? 0 : -1;
  }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 protected:
  ~ReadOnlyLine() = default;
  virtual QString Line() const = 0;
  virtual QRect LineBox() const = 0;  // on the screen
};

class OutputAccessible final : public QAccessibleWidget, public ReadOnlyLine {
 public:
  explicit OutputAccessible(OutputLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? Line() : QAccessibleWidget::text(kind);
  }

 private:
  const OutputLabel* label() const { return static_cast<const OutputLabel*>(widget()); }
  QString Line() const override { return label()->Reading(); }
  QRect LineBox() const override { return OnScreen(label(), label()->contentsRect()); }
};

class ListAccessible final : public QAccessibleWidget, public ReadOnlyLine {
 public:
  explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Line();
    const QString text = QAccessibleWidget::text(kind);
    // A list without a name of its own is called after its item, as Qt does.
    return kind == QAccessible::Name && text.isEmpty() ? Line() : text;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = list()->view()->isVisible();
    return state;
  }

  // The one child is the drop-down's list of items.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == list()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
    if (list()->view()->isVisible()) {
      list()->hidePopup();
    } else {
      list()->showPopup();
    }
  }

 private:
  QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
  QString Line() const override { return list()->currentText(); }
  QRect LineBox() const override {
    QStyleOptionComboBox option;
    option.initFrom(list());
    return OnScreen(
        list(), list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list()));
  }
};

class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* tabs, int index) : tabs_(tabs), index_(index) {}

  bool isValid() const override { return !tabs_.isNull() && index_ < tabs_->count(); }
  QObject* object() const override { return nullptr; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(tabs_.data()); }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    switch (kind) {
      case QAccessible::Name: {
        const QString name = tabs_->accessibleTabName(index_);
        return name.isEmpty() ? WithoutAccessKey(tabs_->tabText(index_)) : name;
      }
      case QAccessible::Description: return tabs_->tabToolTip(index_);
      default: return {};
    }
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state = parent()->state();
    state.selectable = true;
    state.selected = index_ == tabs_->currentIndex();
    state.focused = state.focused && state.selected;  // the bar's focus is on its current tab
    return state;
  }
  QRect rect() const override { return isValid() ? OnScreen(tabs_.data(), tabs_->tabRect(index_)) : QRect(); }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (isValid() && action == pressAction()) tabs_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  QPointer<QTabBar> tabs_;
  int index_;
};

// The tabs are the bar's children; each is made when first asked for and
// lives as long as the bar's interface.
class TabBarAccessible final : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
  ~TabBarAccessible() override {
    for (const auto& [index, id] : tabIds_) QAccessible::deleteAccessibleInterface(id);
  }
  TabBarAccessible(const TabBarAccessible&) = delete;
  TabBarAccessible& operator=(const TabBarAccessible&) = delete;

  int childCount() const override { return tabs()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto known = tabIds_.find(index); known != tabIds_.end())
      return QAccessible::accessibleInterface(known->second);
    auto* tab = new TabAccessible(tabs(), index);
    tabIds_.emplace(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : tabIds_) {
      if (QAccessible::accessibleInterface(id) == child) return index;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return tabs()->hasFocus() ? child(tabs()->currentIndex()) : nullptr;
  }
  // The bar is called after the page shown, as Qt does.
  QString text(QAccessible::Text kind) const override {
    QAccessibleInterface* current = child(tabs()->currentIndex());
    return kind == QAccessible::Name && current != nullptr ? current->text(kind) : QAccessibleWidget::text(kind);
  }

 private:
  QTabBar* tabs() const { return static_cast<QTabBar*>(widget()); }
  mutable std::map<int, QAccessible::Id> tabIds_;
};

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  if (auto* output = qobject_cast<OutputLabel*>(object)) return new OutputAccessible(output);
  if (auto* list = qobject_cast<QComboBox*>(object); list != nullptr && !list->isEditable())
    return new ListAccessible(list);
  if (auto* tabs = qobject_cast<QTabBar*>(object)) return new TabBarAccessible(tabs);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = (QAccessible::installFactory(&MakeInterface), true);
  (void)installed;
}

void AnnouncePicks(QComboBox* list) {
  QObject::connect(list, &QComboBox::currentIndexChanged, list, [list, before = list->currentText()]() mutable {
    const QString now = list->currentText();
    if (now != before) {
      QAccessibleTextUpdateEvent event(list, 0, before, now);
      QAccessible::updateAccessibility(&event);
    }
    before = now;
  });
}

void AnnounceTabChanges(QTabBar* tabs) {
  QObject::connect(tabs, &QTabBar::currentChanged, tabs, [tabs, shown = tabs->currentIndex()](int index) mutable {
    if (shown >= 0 && shown != index) {
      QAccessibleEvent left(tabs, QAccessible::SelectionRemove);
      left.setChild(shown);
      QAccessible::updateAccessibility(&left);
    }
    shown = index;
  });
}

}  // namespace spulino::ui
