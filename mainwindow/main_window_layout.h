#pragma once
// The frame of the main window: the bottom row of buttons, the hint panel above it and the
// tabs over the rest of the client area, placed again whenever the client size changes.
class TBevel;
class TForm;
class TLabel;
class TPageControl;
class TPanel;
class TSpeedButton;

class MainWindowLayout {
public:
    // Binds the frame's controls of the window; raises when the window lacks one.
    explicit MainWindowLayout(TForm& form);

    // Places the frame in a client area w pixels wide and h high.
    void Arrange(int w, int h);

private:
    TLabel& label15_;
    TSpeedButton& close_;
    TSpeedButton& odczytaj_;
    TSpeedButton& zastosuj_;
    TBevel& bevel1_;
    TSpeedButton& saveProfile_;
    TSpeedButton& openProfile_;
    TBevel& bevel2_;
    TSpeedButton& saveStrings_;
    TPanel& panel2_;
    TPageControl& pages_;
};
