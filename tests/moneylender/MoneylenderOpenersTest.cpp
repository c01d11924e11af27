#include <QTest>
#include <QTimer>

#include "MoneylenderFixture.h"
#include "shell/WindowOpeners.h"
#include "voyage/EreignisfensterDialog.h"

// The sheets reached the way the program reaches them: the engine asks the shell for a
// window, the shell runs the opener the moneylender registered, and the sheet runs
// modally until the player ends it.
namespace {

using namespace moneylender_test;

// The scripted shell, but the moneylender's sheets are the real ones.
class SheetShell : public quendal_test::ScriptedShell {
  public:
    using ScriptedShell::ScriptedShell;
    void showModal(Window window) override {
        if (window != Window::ElderMorrekFenster1Slider &&
            window != Window::ElderMorrekFenster2Slider) {
            ScriptedShell::showModal(window);
            return;
        }
        shown.push_back(window);
        EXPECT_TRUE(shell::openModal(window));
    }
};

class MoneylenderOpeners : public MoneylenderTest {
  protected:
    MoneylenderOpeners() {
        shell::registerAllWindows();
        app.setShell(&sheets);
        app.Zahlen(0) = 500;
        app.Zahlen(3) = 5000;
    }
    ~MoneylenderOpeners() override {
        if (EreignisfensterDialog* dialog = EreignisfensterDialog::find()) dialog->close();
    }

    // Once the next sheet runs, notes which it is and borrows 100 on it.
    void borrowOnTheNextSheet() {
        QTimer::singleShot(0, [this] {
            if (auto* typed = ElderMorrekFenster1Slider::find()) {
                opened.push_back(Window::ElderMorrekFenster1Slider);
                QTest::keyClicks(&typed->EditField1(), "100");
                typed->BankButtons(1).click();
            } else if (auto* sliders = ElderMorrekFenster2Slider::find()) {
                opened.push_back(Window::ElderMorrekFenster2Slider);
                drag(sliders->ElderMorrekSlider(0), 100);
                sliders->BankButtons(1).click();
            }
        });
    }

    SheetShell sheets{app};
    std::vector<Window> opened;
};

TEST_F(MoneylenderOpeners, TheCommandOpensTheSheetInAnyPortAndTheOptionKeyPicksTheSliders) {
    for (bool option : {false, true}) {
        app.AktuellerOrt = 1;  // Shanghai
        optionKey = option;
        borrowOnTheNextSheet();
        app._ChoosenCMdMenu_Action(9);
    }
    const std::vector<Window> both{Window::ElderMorrekFenster1Slider,
                                   Window::ElderMorrekFenster2Slider};
    EXPECT_EQ(sheets.shown, both);
    EXPECT_EQ(opened, both);
    EXPECT_EQ(app.Zahlen(0), 700);
    EXPECT_EQ(app.Zahlen(3), 5200);
}

// The yes to the moneylender question, pressed with Return; Alt with Return stands for
// the Option key, also when the keyboard has let go of Alt by the time the yes is
// handled (the Option key query answers "up" throughout).
TEST_F(MoneylenderOpeners, AltReturnOnTheQuestionOpensTheSliderSheet) {
    optionKey = false;
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        app.Frage = 1;
        EreignisfensterDialog& question = EreignisfensterDialog::instance();
        question.show();
        borrowOnTheNextSheet();
        QTest::keyClick(&question, Qt::Key_Return, modifiers);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const std::vector<Window> both{Window::ElderMorrekFenster1Slider,
                                   Window::ElderMorrekFenster2Slider};
    EXPECT_EQ(opened, both);
    EXPECT_EQ(app.Zahlen(0), 700);
}

}  // namespace
