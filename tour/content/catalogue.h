#pragma once
// The tour's fixed media names as data: the ten menu groups, the sub-topic buttons, the window
// backgrounds and the opening sequence. The player's procedures and the media generator both read
// these tables, so a picture named here is the picture that is made and shown.

#include "layout/controlid.h"

#include <array>
#include <string_view>

namespace tour {

// Paths are relative to the data directory and begin with a backslash (title pictures with a
// forward slash); the data directory is simply put in front of them.

struct MenuGroup {
    int TopicNo = 0;                 // 1-10, played by Timer1 ... Timer10
    std::string_view hotSpot;        // main-menu hot-spot control
    std::string_view titlePicture;   // ShowTopicName
    std::string_view stagePicture;   // EndSequence
    int introTopic = 0;              // topic of step 0
    std::string_view introNarration; // StartTopics of step 0
    std::string_view folder;         // folder of the introduction, its buttons and its pictures
};

inline constexpr std::array<MenuGroup, kGroupCount> kMenuGroups{{
    {1, "GSBut", "/Topic13/13_head.png", "\\Topic13\\getting.png", 13, "\\Topic13\\T13.wav", "\\Topic13"},
    {2, "WNBut", "/Topic3/3_head.png", "\\Topic3\\whtnew.png", 3, "\\Topic3\\T3.wav", "\\Topic3"},
    {3, "PROBut", "/Topic14/14_head.png", "\\Topic14\\onlyzfp.png", 14, "\\Topic14\\T14.wav", "\\Topic14"},
    {4, "OBBut", "/Topic5/5_head.png", "\\Topic5\\online.png", 5, "\\Topic5\\T5.wav", "\\Topic5"},
    {5, "SCustBut", "/Topic21/21_head.png", "\\Topic21\\sales.png", 21, "\\Topic21\\T21.wav", "\\Topic21"},
    {6, "BankBut", "/Topic31/31_head.png", "\\Topic31\\bank.png", 31, "\\Topic31\\T31.wav", "\\Topic31"},
    {7, "PurchBut", "/Topic25/25_head.png", "\\Topic25\\purchse.png", 25, "\\Topic25\\T25.wav", "\\Topic25"},
    {8, "PayBut", "/Topic35/35_head.png", "\\Topic35\\payroll.png", 35, "\\Topic35\\T35.wav", "\\Topic35"},
    {9, "ReportBut", "/Topic45/45_head.png", "\\Topic45\\reports.png", 45, "\\Topic45\\T45.wav", "\\Topic45"},
    {10, "TaxBut", "/Topic41/41_head.png", "\\Topic41\\taxes.png", 41, "\\Topic41\\T41.wav", "\\Topic41"},
}};

// The group with that TopicNo, or nullptr outside 1-10.
const MenuGroup* FindMenuGroup(int topicNo);

// One sub-topic button of a group: the pictures it shows, the step it starts and the topic that
// step plays.
struct SubTopicButton {
    int TopicNo = 0;                  // menu group 1-10
    int button = 0;                   // Button1 ... Button6
    std::string_view pressedPicture;  // while its sub-topic plays
    std::string_view releasedPicture; // AddTopicButton and RestoreButton
    int SeeTime = 0;                  // 10000 * button
    int topic = 0;                    // the topic it plays (15 is the shared topic)
    std::string_view narration;       // that topic's narration
};

inline constexpr int kSubTopicButtonCount = 42;

inline constexpr std::array<SubTopicButton, kSubTopicButtonCount> kSubTopicButtons{{
    {1, 1, "\\Topic13\\71dwn.png", "\\Topic13\\71up.png", 10000, 71, "\\Topic71\\T71.wav"},
    {1, 2, "\\Topic13\\72dwn.png", "\\Topic13\\72up.png", 20000, 72, "\\Topic72\\T72.wav"},
    {1, 3, "\\Topic13\\20dwn.png", "\\Topic13\\20up.png", 30000, 20, "\\Topic20\\T20.wav"},
    {1, 4, "\\Topic13\\78dn.png", "\\Topic13\\78up.png", 40000, 78, "\\Topic78\\T78.wav"},

    {2, 1, "\\Topic3\\74dn.png", "\\Topic3\\74up.png", 10000, 74, "\\Topic74\\T74.wav"},
    {2, 2, "\\Topic3\\75dn.png", "\\Topic3\\75up.png", 20000, 75, "\\Topic75\\T75.wav"},
    {2, 3, "\\Topic3\\76dn.png", "\\Topic3\\76up.png", 30000, 76, "\\Topic76\\T76.wav"},
    {2, 4, "\\Topic3\\10dn.png", "\\Topic3\\10up.png", 40000, 10, "\\Topic10\\T10.wav"},

    {3, 1, "\\Topic14\\myb2ad.png", "\\Topic14\\estimate.png", 10000, 15, "\\Topic15\\T15.wav"},
    {3, 2, "\\Topic14\\tt_dn.png", "\\Topic14\\tt_up.png", 20000, 16, "\\Topic16\\T16.wav"},
    {3, 3, "\\Topic14\\18dwn.png", "\\Topic14\\18up.png", 30000, 18, "\\Topic18\\T18.wav"},
    {3, 4, "\\Topic14\\12dwn.png", "\\Topic14\\12up.png", 40000, 12, "\\Topic12\\T12.wav"},
    {3, 5, "\\Topic14\\17dwn.png", "\\Topic14\\17up.png", 50000, 17, "\\Topic17\\T17.wav"},

    {4, 1, "\\Topic5\\6dn.png", "\\Topic5\\6up.png", 10000, 6, "\\Topic6\\T6.wav"},
    {4, 2, "\\Topic5\\73dn.png", "\\Topic5\\73up.png", 20000, 73, "\\Topic73\\T73.wav"},

    {5, 1, "\\Topic21\\myb2bd.png", "\\Topic21\\recordin.png", 10000, 22, "\\Topic22\\T22.wav"},
    {5, 2, "\\Topic21\\myb2cd.png", "\\Topic21\\paydep.png", 20000, 23, "\\Topic23\\T23.wav"},
    {5, 3, "\\Topic21\\myb2dd.png", "\\Topic21\\sale_but.png", 30000, 24, "\\Topic24\\T24.wav"},
    {5, 4, "\\Topic21\\Myb2ad.png", "\\Topic21\\estimate.png", 40000, 15, "\\Topic15\\T15.wav"},

    {6, 1, "\\Topic31\\32d.png", "\\Topic31\\writchek.png", 10000, 32, "\\Topic32\\T32.wav"},
    {6, 2, "\\Topic31\\23d.png", "\\Topic31\\paydep.png", 20000, 23, "\\Topic23\\T23.wav"},
    {6, 3, "\\Topic31\\33d.png", "\\Topic31\\ccards.png", 30000, 33, "\\Topic33\\T33.wav"},
    {6, 4, "\\Topic31\\34d.png", "\\Topic31\\reconc.png", 40000, 34, "\\Topic34\\T34.wav"},
    {6, 5, "\\Topic31\\olbd.png", "\\Topic31\\onbank.png", 50000, 77, "\\Topic77\\T77.wav"},

    {7, 1, "\\Topic25\\i_dn.png", "\\Topic25\\i_up.png", 10000, 26, "\\Topic26\\T26.wav"},
    {7, 2, "\\Topic25\\e&p_dn.png", "\\Topic25\\e&p_up.png", 20000, 28, "\\Topic28\\T28.wav"},
    {7, 3, "\\Topic25\\p&ap_dn.png", "\\Topic25\\p&ap_up.png", 30000, 29, "\\Topic29\\T29.wav"},
    {7, 4, "\\Topic25\\ir_dn.png", "\\Topic25\\ir_up.png", 40000, 30, "\\Topic30\\T30.wav"},

    {8, 1, "\\Topic35\\pi_dn.png", "\\Topic35\\pi_up.png", 10000, 36, "\\Topic36\\T36.wav"},
    {8, 2, "\\Topic35\\es_dn.png", "\\Topic35\\es_up.png", 20000, 37, "\\Topic37\\T37.wav"},
    {8, 3, "\\Topic35\\rp_dn.png", "\\Topic35\\rp_up.png", 30000, 38, "\\Topic38\\T38.wav"},
    {8, 4, "\\Topic35\\pr_dn.png", "\\Topic35\\pr_up.png", 40000, 39, "\\Topic39\\T39.wav"},
    {8, 5, "\\Topic35\\pt_dn.png", "\\Topic35\\pt_up.png", 50000, 40, "\\Topic40\\T40.wav"},
    {8, 6, "\\Topic35\\tt_dn.png", "\\Topic35\\tt_up.png", 60000, 16, "\\Topic16\\T16.wav"},

    {9, 1, "\\Topic45\\cr_dn.png", "\\Topic45\\cr_up.png", 10000, 46, "\\Topic46\\T46.wav"},
    {9, 2, "\\Topic45\\filrptd.png", "\\Topic45\\filrpt.png", 20000, 48, "\\Topic48\\T48.wav"},
    {9, 3, "\\Topic45\\graphdn.png", "\\Topic45\\graphs.png", 30000, 47, "\\Topic47\\T47.wav"},

    {10, 1, "\\Topic41\\42dwn.png", "\\Topic41\\42up.png", 10000, 42, "\\Topic42\\T42.wav"},
    {10, 2, "\\Topic41\\pt_dn.png", "\\Topic41\\pt_up.png", 20000, 40, "\\Topic40\\T40.wav"},
    {10, 3, "\\Topic41\\43dwn.png", "\\Topic41\\43up.png", 30000, 43, "\\Topic43\\T43.wav"},
    {10, 4, "\\Topic41\\10dn.png", "\\Topic41\\10up.png", 40000, 10, "\\Topic10\\T10.wav"},
    {10, 5, "\\Topic41\\44dwn.png", "\\Topic41\\44up.png", 50000, 44, "\\Topic44\\T44.wav"},
}};

// The button of a group, or nullptr when that button starts nothing in that group.
const SubTopicButton* FindSubTopicButton(int topicNo, int button);

// Number of sub-topic buttons of a group (2-6), 0 outside 1-10.
int SubTopicButtonCount(int topicNo);

// The shared topic that button 1 of group 3 and button 4 of group 5 play in place.
inline constexpr int kSharedTopic = 15;
inline constexpr std::string_view kSharedTopicNarration = "\\Topic15\\T15.wav";

// Window backgrounds per MenuType (LoadBackground); any other MenuType changes nothing.
struct Background {
    int MenuType = 0;
    std::string_view picture640;
    std::string_view picture800;
    bool loadsSmallBackground = false; // loads kSmallBackground into the Background control first
};

inline constexpr std::array<Background, 3> kBackgrounds{{
    {0, "\\generic\\flat640.bmp", "\\generic\\flat800.bmp", false},
    {1, "\\generic\\main640.bmp", "\\generic\\main800.bmp", true},
    {2, "\\generic\\plain640.bmp", "\\generic\\plain800.bmp", true},
}};

// The background of that MenuType, or nullptr for any other.
const Background* FindBackground(int menuType);

inline constexpr std::string_view kSmallBackground = "\\generic\\small.bmp";
inline constexpr std::string_view kClickSound = "\\generic\\clickt.wav";

// Transition style numbers of the profile chosen by timing the first reveal.
struct TransitionProfile {
    int DefaultStyle = 0;
    int ProfileStyle2 = 0;
    int ProfileStyle3 = 0;
    int ProfileStyle5 = 0;
    int ProfileStyle6 = 0;
    int ProfileStyle7 = 0;
    int ProfileStyle8 = 0;
    int ProfileStyle9 = 0;
};

inline constexpr TransitionProfile kFastProfile{36, 1, 2, 52, 101, 22, 40, 27};
inline constexpr TransitionProfile kSlowProfile{3, 1, 2, 2, 1, 22, 0, 1};
inline constexpr double kSlowRevealSeconds = 1.5; // a first reveal longer than this means slow

// The first picture, shown by SplashScreen on BitmapPlayer 0 while the machine is timed.
struct SplashPicture {
    std::string_view picture;
    int CtrlNo = 0;
    int y = 0;
    int x = 0;
    int TransitionStyle = 0;
    int TransitionB = 0;
};

inline constexpr SplashPicture kSplash{"\\Topic1\\T01S1P01.png", 0, 40, 35, 22, 15};

// The opening sequence played by Timer11 (topic 1). Each row waits until its time and then
// does its action; rows with the same time run in table order.
enum class OpeningAction {
    StartNarration, // NarrationStart = clock, play kOpeningNarration
    Clearstage,
    Show, // ShowBitmap CtrlNo, y, x, picture, then make the player visible
    BuildMain,
    LoadBackground, // with menuType
    TimerOff,       // switch Timer11 off
};

struct OpeningRow {
    float time = 0.0f; // seconds after the narration start
    OpeningAction action = OpeningAction::Clearstage;
    int CtrlNo = 0;
    int y = 0;
    int x = 0;
    std::string_view picture;
    int menuType = 0; // LoadBackground only
};

inline constexpr std::string_view kOpeningNarration = "\\Topic1\\T1.wav";

inline constexpr std::array<OpeningRow, 16> kOpeningSequence{{
    {0.0f, OpeningAction::StartNarration, 0, 0, 0, {}, 0},
    {5.8f, OpeningAction::Clearstage, 0, 0, 0, {}, 0},
    {7.3f, OpeningAction::Show, 0, 20, 50, "\\Topic1\\T01S2P01.png", 0},
    {14.6f, OpeningAction::Show, 1, 100, 120, "\\Topic1\\T01S2P02.png", 0},
    {19.8f, OpeningAction::Show, 2, 210, 90, "\\Topic1\\T01S2P03.png", 0},
    {24.8f, OpeningAction::Show, 3, 350, 150, "\\Topic1\\T01S2P04.png", 0},
    {31.0f, OpeningAction::Clearstage, 0, 0, 0, {}, 0},
    {32.8f, OpeningAction::Show, 0, 20, 110, "\\Topic1\\T01S3P01.png", 0},
    {38.0f, OpeningAction::Show, 1, 70, 50, "\\Topic1\\T01S3P02.png", 0},
    {41.8f, OpeningAction::Show, 2, 180, 130, "\\Topic1\\T01S3P03.png", 0},
    {45.3f, OpeningAction::Show, 3, 260, 100, "\\Topic1\\T01S3P04.png", 0},
    {48.9f, OpeningAction::Show, 4, 360, 180, "\\Topic1\\T01S3P05.png", 0},
    {57.4f, OpeningAction::Clearstage, 0, 0, 0, {}, 0},
    {57.4f, OpeningAction::BuildMain, 0, 0, 0, {}, 0},
    {57.4f, OpeningAction::LoadBackground, 0, 0, 0, {}, 1},
    {60.4f, OpeningAction::TimerOff, 0, 0, 0, {}, 0},
}};

} // namespace tour
