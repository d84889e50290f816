#include "gui/start_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "engine/core/text_encoding.h"
#include "engine/scenarios/scenario_data.h"
#include "gui/resolution_table.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {

struct Choice {
    const char* caption;
    int tag;
};

// Top to bottom; the tags are the buttons' values.
constexpr std::array<Choice, 8> kScenarioButtons{{
    {"1805 : Ulm and the Corvel Campaign", 1},
    {"1805 Variant : Early Russian Arrival", 2},
    {"1805 Variant : The Austrian Offensive on the Corvel", 3},
    {"1809 : The Eve of War April 1 - May 10", 4},
    {"1809 : The invasion of Bavaria April 9-30", 5},
    {"1809 : Crisis on the Corvel May 20 - July 6", 6},
    {"1809 Variant : The Bohemian Offensive April 1 - May 10", 7},
    {"Saved game", 8},
}};
constexpr std::array<Choice, 4> kGameTypeButtons{
    {{"France solitaire", 1}, {"Coalition solitaire", 2}, {"Hotseat", 3}, {"PBEM", 4}}};
constexpr std::array<Choice, 3> kHandicapButtons{
    {{"Neutral", 3}, {"Favour France", 2}, {"Favour Coalition", 1}}};
constexpr std::array<Choice, 3> kFogButtons{
    {{"None", 1}, {"Hidden enemy", 2}, {"Reports only", 3}}};

constexpr int kGameTypeByEmail = 4;
constexpr int kSavedGame = 8;

QGroupBox* MakeGroup(const QString& title, QButtonGroup* group, const Choice* choices, int count,
                     int columns) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(4);
    for (int i = 0; i < count; ++i) {
        auto* button = new QPushButton(choices[i].caption);
        button->setCheckable(true);
        button->setProperty("tag", choices[i].tag);
        group->addButton(button, choices[i].tag);
        grid->addWidget(button, i / columns, i % columns);
    }
    return box;
}

void PressTag(QButtonGroup* group, int tag) {
    if (QAbstractButton* button = group->button(tag); button && button->isEnabled())
        button->setChecked(true);
}

}  // namespace

TStartForm::TStartForm(Settings& settings, QSize screen, SoundEffects* sounds, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog),
      settings_(settings),
      screen_(screen),
      sounds_(sounds),
      scenario_(new QButtonGroup(this)),
      gameType_(new QButtonGroup(this)),
      handicap_(new QButtonGroup(this)),
      fog_(new QButtonGroup(this)),
      resolution_(new QButtonGroup(this)),
      description1_(new QLabel),
      description2_(new QLabel),
      exchangeLabel_(new QLabel("Enter name of file exchange")),
      exchangeName_(new QLineEdit("PBEMGame")),
      campaign_(new QCheckBox("Campaign")),
      start_(new QPushButton("Start")),
      cancel_(new QPushButton("Cancel")),
      hint_(new QLabel) {
    setObjectName("TStartForm");
    setFixedSize(800, 796);
    setWindowOpacity(225.0 / 255.0);
    setStyleSheet(
        "QDialog { background: black; } QLabel, QCheckBox { color: white; }"
        "QGroupBox { color: #e0c070; border: 1px solid #555; margin-top: 14px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"
        "QPushButton { color: white; background: #2a2f3a; border: 1px solid #666; padding: 4px; }"
        "QPushButton:checked { background: #7a5a1a; border: 1px solid #e0c070; }"
        "QPushButton:disabled { color: #666; background: #1a1a1a; }");

    auto* title = new QLabel("Corvel : the campaigns of 1805 and 1809");
    title->setObjectName("TitleTxt");
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-size: 20px; font-weight: bold; color: #e0c070;");

    description1_->setObjectName("Description1Txt");
    description2_->setObjectName("Description2Txt");
    for (QLabel* label : {description1_, description2_}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    auto* descriptions = new QFrame;
    descriptions->setFrameShape(QFrame::StyledPanel);
    descriptions->setMinimumHeight(120);
    auto* descriptionLayout = new QVBoxLayout(descriptions);
    descriptionLayout->addWidget(description1_);
    descriptionLayout->addWidget(description2_);
    descriptionLayout->addStretch();

    for (QButtonGroup* group : {scenario_, gameType_, handicap_, fog_, resolution_})
        group->setExclusive(true);
    auto* scenarioBox =
        MakeGroup("Scenario", scenario_, kScenarioButtons.data(), kScenarioButtons.size(), 1);
    auto* gameTypeBox =
        MakeGroup("Game Type", gameType_, kGameTypeButtons.data(), kGameTypeButtons.size(), 2);
    auto* handicapBox =
        MakeGroup("Handicap level", handicap_, kHandicapButtons.data(), kHandicapButtons.size(), 3);
    auto* fogBox = MakeGroup("Level of fog", fog_, kFogButtons.data(), kFogButtons.size(), 3);
    std::array<Choice, kResolutionCount> resolutions{};
    for (int i = 0; i < kResolutionCount; ++i)  // the captions are literals, so 0-terminated
        resolutions[static_cast<std::size_t>(i)] = {
            kResolutions[static_cast<std::size_t>(i)].caption.data(), i + 1};
    auto* resolutionBox =
        MakeGroup("Screen Resolution", resolution_, resolutions.data(), kResolutionCount, 4);
    scenarioBox->setObjectName("ScenarioGroup");
    gameTypeBox->setObjectName("GameTypeGroup");
    handicapBox->setObjectName("HandicapGroup");
    fogBox->setObjectName("FogGroup");
    resolutionBox->setObjectName("ResolutionGroup");

    auto* exchangeRow = new QHBoxLayout;
    exchangeRow->addWidget(exchangeLabel_);
    exchangeRow->addWidget(exchangeName_);
    exchangeName_->setMaxLength(static_cast<int>(kExchangeNameLength));

    auto* right = new QVBoxLayout;
    right->addWidget(gameTypeBox);
    right->addWidget(handicapBox);
    right->addWidget(fogBox);
    right->addWidget(campaign_);
    right->addLayout(exchangeRow);
    right->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addWidget(scenarioBox, 3);
    middle->addLayout(right, 2);

    hint_->setText("Choose a scenario, the game type and the level of fog, or a saved game.");
    hint_->setStyleSheet("color: #c0c0c0;");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint_, 1);
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(descriptions);
    layout->addLayout(middle, 1);
    layout->addWidget(resolutionBox);
    layout->addLayout(buttons);

    start_->hide();
    connect(scenario_, &QButtonGroup::buttonClicked, this, &TStartForm::ScenarioClicked);
    connect(gameType_, &QButtonGroup::buttonClicked, this, &TStartForm::GameTypeClicked);
    connect(handicap_, &QButtonGroup::buttonClicked, this, &TStartForm::HandicapClicked);
    connect(fog_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        Click();
        settings_.fogLevel = static_cast<std::int16_t>(button->property("tag").toInt());
        button->setChecked(true);
        RefreshStart();
    });
    connect(resolution_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        Click();
        settings_.resolution = static_cast<std::int16_t>(button->property("tag").toInt());
        button->setChecked(true);
    });
    connect(start_, &QPushButton::clicked, this, [this] {
        Click();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        Click();
        reject();
    });
    PrepareForOpening();
}

void TStartForm::Click() {
    if (sounds_) sounds_->Play(16);
}

void TStartForm::ShowDescription(int selection) {
    if (selection == kSavedGame) {
        description1_->setText("Continue a previous game.");
        return;
    }
    if (selection < 1 || selection > kScenarioCount) {
        description1_->clear();
        description2_->clear();
        return;
    }
    const ScenarioText& text = ScenarioTexts(selection);
    description1_->setText(
        QString::fromUtf8(text.description1.data(), static_cast<int>(text.description1.size())));
    description2_->setText(
        QString::fromUtf8(text.description2.data(), static_cast<int>(text.description2.size())));
}

void TStartForm::PrepareForOpening() {
    for (QButtonGroup* group : {gameType_, handicap_, fog_})
        for (QAbstractButton* button : group->buttons())
            button->setEnabled(true);
    for (int number = 1; number <= kResolutionCount; ++number)
        resolution_->button(number)->setEnabled(
            ResolutionFitsScreen(number, screen_.width(), screen_.height()));
    // A remembered resolution this screen cannot show is not chosen again.
    if (IsResolution(settings_.resolution) &&
        !ResolutionFitsScreen(settings_.resolution, screen_.width(), screen_.height()))
        settings_.resolution = 0;

    ShowDescription(settings_.scenario);
    // The scenario button whose selection is the remembered one.
    for (const Choice& choice : kScenarioButtons)
        if (SelectionOfScenarioTag(choice.tag) == settings_.scenario)
            PressTag(scenario_, choice.tag);
    PressTag(gameType_, settings_.gameType);
    PressTag(handicap_, settings_.handicap);
    PressTag(fog_, settings_.fogLevel);
    PressTag(resolution_, settings_.resolution);
    const bool byEmail = settings_.gameType == kGameTypeByEmail;
    exchangeLabel_->setVisible(byEmail);
    exchangeName_->setVisible(byEmail);
    exchangeName_->setEnabled(byEmail);
    start_->show();
    RefreshStart();
}

void TStartForm::ScenarioClicked(QAbstractButton* button) {
    Click();
    const int selection = SelectionOfScenarioTag(button->property("tag").toInt());
    settings_.scenario = static_cast<std::int16_t>(selection);
    ShowDescription(selection);
    RefreshStart();
}

void TStartForm::GameTypeClicked(QAbstractButton* button) {
    Click();
    const int type = button->property("tag").toInt();
    settings_.gameType = static_cast<std::int16_t>(type);
    const bool byEmail = type == kGameTypeByEmail;
    exchangeLabel_->setVisible(byEmail);
    exchangeName_->setVisible(byEmail);
    exchangeName_->setEnabled(byEmail);
    button->setChecked(true);
    RefreshStart();
}

void TStartForm::HandicapClicked(QAbstractButton* button) {
    Click();
    const int tag = button->property("tag").toInt();
    // A second click on the chosen handicap keeps it chosen.
    if (tag != settings_.handicap) settings_.handicap = static_cast<std::int16_t>(tag);
    button->setChecked(true);
}

bool TStartForm::ReadyToStart() const {
    if (settings_.scenario == kSavedGame) return true;
    return settings_.scenario >= 1 && settings_.scenario <= kScenarioCount &&
           settings_.gameType >= 1 && settings_.gameType <= 4 && settings_.fogLevel >= 1 &&
           settings_.fogLevel <= 3;
}

void TStartForm::RefreshStart() {
    const bool ready = ReadyToStart();
    start_->setEnabled(ready);
    hint_->setVisible(!ready);
}

bool TStartForm::RunSetupDialog(bool& campaign) {
    const bool started = exec() == QDialog::Accepted;
    settings_.exchangeName.clear();
    if (started) {
        if (settings_.scenario != kSavedGame)
            settings_.exchangeName = Utf8ToCp1252(
                exchangeName_->text().left(static_cast<int>(kExchangeNameLength)).toStdString());
        campaign = campaign_->isChecked();
    }
    return started;
}

}  // namespace corvel
