#include "steplist.h"

#include <algorithm>

namespace jsonvelmora {

namespace {

// The captions, translated where they are shown.
constexpr const char* kStepTexts[] = {
    QT_TRANSLATE_NOOP("jsonvelmora::StepList", "Source JSON"), QT_TRANSLATE_NOOP("jsonvelmora::StepList", "Structure"),
    QT_TRANSLATE_NOOP("jsonvelmora::StepList", "Names and Types"), QT_TRANSLATE_NOOP("jsonvelmora::StepList", "Code")};

// The room left and right of a step's caption, and the least width of a row.
constexpr int kStepTextMargin = 8;
constexpr int kLeastStepWidth = 104;

}  // namespace

StepList::StepList(QWidget* parent) : QListWidget(parent)
{
    // Every row as wide as the longest caption in the language shown.
    int widest = kLeastStepWidth;
    for (const char* text : kStepTexts)
        widest = std::max(widest, fontMetrics().horizontalAdvance(tr(text)) + 2 * kStepTextMargin);
    for (const char* text : kStepTexts)
        (new QListWidgetItem(tr(text), this))->setSizeHint(QSize(widest, 30));
    setCurrentRow(0);
    setFixedWidth(widest + 4);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(tr("The steps of the wizard; the current one is marked"));
}

}  // namespace jsonvelmora
