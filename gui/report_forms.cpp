/*
 * Builds the report reader and the two list-style report dialogs, taking all text from the engine
 * and converting it from Windows-1252 to UTF-8 for display. TReadReportsForm keeps a 1-based
 * cursor, curRpt_, over the list built for the viewing side. Next and Previous move the cursor and
 * refill the memo, and done() tells the engine that the reader was left, once, however the dialog
 * closes. ReportListForm fills a non-selectable list with the lines it is given; the situation and
 * intelligence forms only supply those lines.
 */
#include "gui/report_forms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/admin/report_texts.h"
#include "engine/core/text_encoding.h"
#include "engine/scenarios/scenario_data.h"

namespace corvel {

namespace {

QString FromRecord(const std::string& text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

QPushButton* Button(const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // Auto-default is off so that Enter does not press these buttons; ReportListForm makes its OK
    // button the default explicitly.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TReadReportsForm::TReadReportsForm(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName("TReadReportsForm");
    setWindowTitle("Reports");
    setModal(true);
    label_ = new QLabel;
    label_->setObjectName("NmbrRptsLbl");
    memo_ = new QPlainTextEdit;
    memo_->setObjectName("ReportMemo");
    memo_->setReadOnly(true);
    memo_->setMinimumSize(420, 300);
    next_ = Button("Next", "NextReportBtn");
    prev_ = Button("Previous", "PrevReportBtn");
    exit_ = Button("Exit", "ExitButton");
    connect(next_, &QPushButton::clicked, this, [this] { Step(1); });
    connect(prev_, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(prev_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(memo_);
    layout->addLayout(buttons);

    const int side = game_.viewingSide;
    // With no valid viewing side the list stays empty and waiting_ stays 0, so the form opens
    // saying there are no reports.
    if (side >= 1 && side <= kSideCount) {
        list_ = BuildReportList(game_);
        waiting_ = game_.state.Army(side).ReportsWaiting;
    }
    ShowCount();
    if (waiting_ == 0) memo_->appendPlainText("There are no reports ");
    next_->setEnabled(true);
    // The cursor starts at 0, so the first Next shows report 1; until then the label reads "Report
    // 0 of N".
    prev_->setEnabled(false);
}

void TReadReportsForm::ShowCount() {
    label_->setText(QString("Report %1 of %2 %3 ")
                        .arg(curRpt_)
                        .arg(waiting_)
                        .arg(waiting_ == 1 ? "Report" : "Reports"));
}

void TReadReportsForm::Step(int by) {
    curRpt_ += by;
    ShowCount();
    memo_->clear();
    // The memo is filled only for a cursor inside the list and an entry that passes
    // ReportQualifies; otherwise it stays empty.
    if (curRpt_ >= 1 && curRpt_ <= static_cast<int>(list_.size())) {
        const ReportListEntry& entry = list_[static_cast<std::size_t>(curRpt_ - 1)];
        if (ReportQualifies(game_, entry))
            for (const std::string& line : ShowReport(game_, entry))
                memo_->appendPlainText(FromRecord(line));
    }
    // The buttons follow waiting_: with 3 waiting, report 3 disables Next and report 1 disables
    // Previous.
    next_->setEnabled(curRpt_ < waiting_);
    prev_->setEnabled(curRpt_ > 1);
}

void TReadReportsForm::done(int result) {
    // Closing the window counts as leaving by Exit: what was read must not be listed again.
    if (!left_) {
        left_ = true;
        LeaveReportReader(game_);
    }
    QDialog::done(result);
}

ReportListForm::ReportListForm(const QString& formName, const QString& caption,
                               const QString& listName, const std::vector<std::string>& lines,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(formName);
    setWindowTitle(caption);
    setModal(true);
    list_ = new QListWidget;
    list_->setObjectName(listName);
    list_->setWordWrap(true);
    list_->setMinimumSize(480, 360);
    // A report is read, not picked from: no line stands out as chosen.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    for (const std::string& line : lines)
        list_->addItem(FromRecord(line));
    ok_ = Button("OK", "OKBtn");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
}

TSitReportForm::TSitReportForm(const Game& game, QWidget* parent)
    : ReportListForm(
          "TSitReportForm", "Situation Report", "SitReport",
          [&game] {
              // The lambda runs in the initializer so the scenario's two situation texts are
              // fetched before the base constructor receives the lines.
              const ScenarioText& text = ScenarioTexts(game.state.Header().ScenarioNumber);
              return SituationReportLines(game, text.situation1, text.situation2);
          }(),
          parent) {}

TIntelligenceForm::TIntelligenceForm(const Game& game, QWidget* parent)
    : ReportListForm("TIntelligenceForm", "Intelligence", "IntReport",
                     IntelligenceReportLines(game), parent) {}

}  // namespace corvel
