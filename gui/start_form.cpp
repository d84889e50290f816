/*
 * Builds the frameless set-up dialog in which the player chooses a scenario or a saved game, the
 * game type, handicap, fog, screen resolution and the campaign option. Each button group is
 * exclusive, and its click handler writes the chosen tag straight into the Settings held by
 * reference, scenario tags first turned into scenario numbers by SelectionOfScenarioTag.
 * PrepareForOpening presses the remembered choices when the dialog is built, and RefreshStart
 * enables Start only once ReadyToStart finds a complete choice. RunSetupDialog runs it modally
 * and, when started, adds the exchange name and the campaign flag.
 */
#include "gui/start_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "engine/core/text_encoding.h"
#include "engine/scenarios/scenario_data.h"
#include "gui/resolution_table.h"
#include "gui/scenario_titles.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {

// A button's caption and its tag, which becomes both its id in the button group and its "tag"
// property.
struct Choice {
    QString caption;
    int tag;
};

// Matches the tag of the "PBEM" button.
constexpr int kGameTypeByEmail = 4;
// Both the tag of the "Saved game" button and the scenario value stored for it.
constexpr int kSavedGame = 8;
constexpr int kDialogWidth = 800;
// Room left round the dialog on a screen too low for all of it.
constexpr int kScreenMargin = 40;

// Top to bottom; the tags are the buttons' values. The sixth and seventh buttons record each
// other's selection, so each caption names the scenario its button starts.
std::vector<Choice> ScenarioButtons() {
    std::vector<Choice> buttons;
    for (int tag = 1; tag <= kScenarioCount; ++tag)
        buttons.push_back({ScenarioButtonCaption(SelectionOfScenarioTag(tag)), tag});
    buttons.push_back({"Saved game", kSavedGame});
    return buttons;
}
const std::vector<Choice> kGameTypeButtons{
    {"France solitaire", 1}, {"Coalition solitaire", 2}, {"Hotseat", 3}, {"PBEM", 4}};
// Listed with Neutral first, though its tag is the highest.
const std::vector<Choice> kHandicapButtons{
    {"Neutral", 3}, {"Favour France", 2}, {"Favour Coalition", 1}};
const std::vector<Choice> kFogButtons{{"None", 1}, {"Hidden enemy", 2}, {"Reports only", 3}};

QGroupBox* MakeGroup(const QString& title, QButtonGroup* group, const std::vector<Choice>& choices,
                     int columns) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(4);
    // Buttons fill the grid row by row: four game types in two columns put France and Coalition on
    // the first row, Hotseat and PBEM on the second.
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
        const Choice& choice = choices[static_cast<std::size_t>(i)];
        auto* button = new QPushButton(choice.caption);
        button->setCheckable(true);
        // Enter is for "Start", not for whichever choice has the focus.
        button->setAutoDefault(false);
        button->setProperty("tag", choice.tag);
        // Using the tag as the id lets PressTag find a button by the value stored in the settings.
        group->addButton(button, choice.tag);
        grid->addWidget(button, i / columns, i % columns);
    }
    return box;
}

void PressTag(QButtonGroup* group, int tag) {
    // A tag no button has, such as 0, or a disabled button leaves the group unchanged, so no
    // choice shows as made.
    if (QAbstractButton* button = group->button(tag); button && button->isEnabled())
        button->setChecked(true);
}

QString Utf8(std::string_view text) {
    // simplified trims the text and turns each run of whitespace, line breaks included, into one
    // space.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).simplified();
}

// A scenario's two description texts as one paragraph: the first may stop in mid-sentence.
QString OneParagraph(const ScenarioText& text) {
    const QString first = Utf8(text.description1);
    const QString second = Utf8(text.description2);
    // Either text may be empty; the joining space is added only when both have words.
    if (second.isEmpty()) return first;
    if (first.isEmpty()) return second;
    return first + " " + second;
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
      heading_(new QLabel),
      description_(new QLabel),
      exchangeLabel_(new QLabel("Enter name of file exchange")),
      exchangeName_(new QLineEdit("PBEMGame")),
      campaign_(new QCheckBox("Campaign")),
      start_(new QPushButton("Start")),
      cancel_(new QPushButton("Cancel")),
      hint_(new QLabel),
      choices_(new QScrollArea) {
    setObjectName("TStartForm");
    // 225 of 255 leaves the dialog slightly see-through.
    setWindowOpacity(225.0 / 255.0);

    auto* title = new QLabel("Corvel : the campaigns of 1805 and 1809");
    title->setObjectName("TitleTxt");
    title->setProperty("role", "title");
    title->setAlignment(Qt::AlignCenter);

    heading_->setObjectName("ScenarioHeading");
    heading_->setProperty("role", "heading");
    heading_->setWordWrap(true);
    description_->setObjectName("Description1Txt");
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* descriptions = new QFrame;
    descriptions->setFrameShape(QFrame::StyledPanel);
    descriptions->setMinimumHeight(112);
    auto* descriptionLayout = new QVBoxLayout(descriptions);
    descriptionLayout->addWidget(heading_);
    descriptionLayout->addWidget(description_);
    descriptionLayout->addStretch();

    for (QButtonGroup* group : {scenario_, gameType_, handicap_, fog_, resolution_})
        group->setExclusive(true);
    auto* scenarioBox = MakeGroup("Scenario", scenario_, ScenarioButtons(), 1);
    auto* gameTypeBox = MakeGroup("Game Type", gameType_, kGameTypeButtons, 2);
    auto* handicapBox = MakeGroup("Handicap level", handicap_, kHandicapButtons, 3);
    auto* fogBox = MakeGroup("Level of fog", fog_, kFogButtons, 3);
    std::vector<Choice> resolutions;
    for (int i = 0; i < kResolutionCount; ++i) {
        const std::string_view caption = kResolutions[static_cast<std::size_t>(i)].caption;
        resolutions.push_back(
            {QString::fromLatin1(caption.data(), static_cast<int>(caption.size())), i + 1});
    }
    auto* resolutionBox = MakeGroup("Screen Resolution", resolution_, resolutions, 6);
    scenarioBox->setObjectName("ScenarioGroup");
    gameTypeBox->setObjectName("GameTypeGroup");
    handicapBox->setObjectName("HandicapGroup");
    fogBox->setObjectName("FogGroup");
    resolutionBox->setObjectName("ResolutionGroup");
    for (QAbstractButton* button : scenario_->buttons()) {
        const int selection = SelectionOfScenarioTag(button->property("tag").toInt());
        // The saved-game button gets its own tip; the others name the scenario's number, its days
        // and its starting year.
        if (selection == kSavedGame) {
            button->setToolTip("Continue a game saved before");
            continue;
        }
        button->setToolTip(QString("Scenario %1 (corvel --new %1): %2, %3")
                               .arg(selection)
                               .arg(ScenarioDays(selection))
                               .arg(ScenarioByNumber(selection).start.year));
    }
    campaign_->setToolTip(QString("Play on to the end of the campaign (%1 or %2), with the "
                                  "victory thresholds doubled")
                              .arg(CampaignEndText(1), CampaignEndText(kScenarioCount)));

    auto* exchangeRow = new QHBoxLayout;
    exchangeRow->addWidget(exchangeLabel_);
    exchangeRow->addWidget(exchangeName_);
    // The field stops typing at kExchangeNameLength characters; RunSetupDialog cuts the text to
    // the same length again.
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

    auto* content = new QWidget;
    content->setObjectName("Choices");
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(title);
    contentLayout->addWidget(descriptions);
    contentLayout->addLayout(middle, 1);
    contentLayout->addWidget(resolutionBox);
    choices_->setObjectName("ChoicesArea");
    choices_->setWidget(content);
    choices_->setWidgetResizable(true);
    choices_->setFrameShape(QFrame::NoFrame);
    content->setAutoFillBackground(false);
    choices_->viewport()->setAutoFillBackground(false);

    hint_->setObjectName("HintTxt");
    hint_->setProperty("role", "hint");
    hint_->setText("Choose a scenario, the game type and the level of fog, or a saved game.");
    hint_->setWordWrap(true);
    // The row keeps its layout whether the hint shows or not.
    QSizePolicy keep = hint_->sizePolicy();
    // Retaining the size when hidden keeps Start and Cancel from shifting as the hint comes and
    // goes.
    keep.setRetainSizeWhenHidden(true);
    hint_->setSizePolicy(keep);
    start_->setObjectName("StartBtn");
    cancel_->setObjectName("CancelBtn");
    // Start is the default button, so Enter starts the game; the choice buttons and Cancel never
    // take it.
    start_->setDefault(true);
    cancel_->setAutoDefault(false);
    start_->setMinimumWidth(96);
    cancel_->setMinimumWidth(96);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint_, 1);
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices_, 1);
    layout->addLayout(buttons);

    // The whole dialog when the screen has room for it; otherwise as high as the screen allows,
    // with the choices scrolling above Start and Cancel.
    const int wanted = content->sizeHint().height() + start_->sizeHint().height() +
                       layout->spacing() + layout->contentsMargins().top() +
                       layout->contentsMargins().bottom() + 4;
    // A screen size of zero leaves the height as wanted. On a screen 768 high the room is 728, so
    // a wanted height of 900 becomes 728 and the choices scroll.
    const int room = screen_.height() > 0 ? screen_.height() - kScreenMargin : wanted;
    // The scroll bar's width is reserved so a vertical bar never forces a horizontal one; 800 is
    // the least width asked for.
    const int wantedWidth =
        std::max(kDialogWidth, content->sizeHint().width() + layout->contentsMargins().left() +
                                   layout->contentsMargins().right() +
                                   choices_->verticalScrollBar()->sizeHint().width());
    const int roomAcross = screen_.width() > 0 ? screen_.width() - kScreenMargin : wantedWidth;
    // The height never goes below 240, even when the screen's room is less.
    setFixedSize(std::min(wantedWidth, roomAcross), std::max(240, std::min(wanted, room)));

    start_->hide();
    connect(scenario_, &QButtonGroup::buttonClicked, this, &TStartForm::ScenarioClicked);
    connect(gameType_, &QButtonGroup::buttonClicked, this, &TStartForm::GameTypeClicked);
    connect(handicap_, &QButtonGroup::buttonClicked, this, &TStartForm::HandicapClicked);
    connect(fog_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        Click();
        // Fog is one of the values ReadyToStart checks, so Start is refreshed; the resolution
        // handler below needs no refresh because resolution is not checked.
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

void TStartForm::showEvent(QShowEvent* event) {
    // Centred on the available area, without task bars, of the parent's screen, or of the dialog's
    // own screen when it has no parent.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TStartForm::Click() {
    if (sounds_) sounds_->Play(16);
}

void TStartForm::ShowDescription(int selection) {
    // Everything shown belongs to the choice made now: nothing of a scenario chosen before.
    if (selection == kSavedGame) {
        heading_->setText("Saved game");
        description_->setText("Continue a previous game.");
        return;
    }
    // A number outside the scenarios and the saved game clears both labels, so no earlier text
    // lingers.
    if (selection < 1 || selection > kScenarioCount) {
        heading_->clear();
        description_->clear();
        return;
    }
    heading_->setText(QString("Scenario %1 \u2014 %2, %3")
                          .arg(selection)
                          .arg(ScenarioName(selection), ScenarioDays(selection)));
    description_->setText(OneParagraph(ScenarioTexts(selection)));
}

void TStartForm::PrepareForOpening() {
    // The game-type, handicap and fog buttons are re-enabled on each opening; resolution buttons
    // are enabled only when they fit the screen, and a remembered resolution that does not fit
    // becomes 0, which no button has.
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

    // The description follows the remembered selection before any button is pressed.
    ShowDescription(settings_.scenario);
    // The scenario button whose selection is the remembered one.
    for (int tag = 1; tag <= kSavedGame; ++tag)
        if (SelectionOfScenarioTag(tag) == settings_.scenario) PressTag(scenario_, tag);
    // A stored value that no button has, or whose button is disabled, leaves its group unpressed.
    PressTag(gameType_, settings_.gameType);
    PressTag(handicap_, settings_.handicap);
    PressTag(fog_, settings_.fogLevel);
    PressTag(resolution_, settings_.resolution);
    // The exchange name field shows only for a remembered game by e-mail, as GameTypeClicked does
    // on a change.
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
    // The selection, not the button's tag, is what the settings keep.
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
    // No RefreshStart here: the handicap is not part of ReadyToStart.
    button->setChecked(true);
}

bool TStartForm::ReadyToStart() const {
    // A saved game needs no other choice; a scenario needs a game type 1..4 and a fog level 1..3,
    // while handicap and resolution may stay unset.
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
    // Cleared on every run, so a cancelled dialog or a saved game leaves no exchange name.
    settings_.exchangeName.clear();
    if (started) {
        // The name is cut to kExchangeNameLength characters before Utf8ToCp1252 converts it.
        if (settings_.scenario != kSavedGame)
            settings_.exchangeName = Utf8ToCp1252(
                exchangeName_->text().left(static_cast<int>(kExchangeNameLength)).toStdString());
        // The campaign flag is written only when the game starts; a cancel leaves the caller's
        // value as it was.
        campaign = campaign_->isChecked();
    }
    return started;
}

}  // namespace corvel
