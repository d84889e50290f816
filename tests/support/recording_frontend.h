// A front end for tests that remembers what the rules asked the window to do.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/frontend.h"

namespace corvel::test {

// Each call from the rules is stored in a public field, so a test can check what the window was
// asked to show.
class RecordingFrontend : public Frontend {
  public:
    void ShowNotice(std::string_view text) override { notices.emplace_back(text); }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    // Only a change of caption is recorded, so the same caption set twice in a row appears once.
    void SetPhaseCaption(std::string_view text) override {
        if (captions.empty() || captions.back() != text) captions.emplace_back(text);
    }
    // Only the last date text and the last progress values are kept.
    void SetDateText(std::string_view text) override { dateText = text; }
    void SetProgress(int value, int maximum) override {
        progress = value;
        progressMaximum = maximum;
    }
    // The map keeps the latest visibility of each button.
    void SetButtonVisible(PanelButton button, bool visible) override { buttons[button] = visible; }
    void SetMapPicture(MapPicture picture) override { mapPictures.push_back(picture); }
    void OpenReportReader() override { ++readerOpenings; }
    void ShowEndOfGame() override { ++endOfGame; }

    // A button that was never set counts as hidden.
    bool Shown(PanelButton button) const {
        const auto it = buttons.find(button);
        return it != buttons.end() && it->second;
    }

    std::vector<std::string> notices;
    std::vector<std::string> messages;
    std::vector<std::string> captions;
    std::string dateText;
    // A progress of -1 means SetProgress was never called.
    int progress = -1;
    int progressMaximum = 0;
    std::map<PanelButton, bool> buttons;
    std::vector<MapPicture> mapPictures;
    // These two count the calls, since the calls carry no data.
    int readerOpenings = 0;
    int endOfGame = 0;
};

}  // namespace corvel::test
