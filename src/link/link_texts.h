#pragma once
// Texts of the transfer engine shared by the windows that talk to the radio.
// A window whose own texts differ puts its own into its plan.
#include "model/image_events.h"
#include "model/lang.h"

namespace comm {

// A message-box text with its English title form.
struct Msg_Text {
    Text2 text;
    PromptTitle title = PromptTitle::Lower;
};

// A label text with a number between two pieces.
struct Text_N {
    Text2 before;
    Text2 after;
};

std::string Tr_N(const Text_N& t, int n);

inline constexpr Text2 Msg_Busy = image::Msg_Busy;
inline constexpr Text2 Msg_Busy_Close{"正在进行读写操作,请勿关窗口 ！,",
                                      "Read-write operating，don't close the window. ,"};
// The same warning without the blank before the last comma: the editor
// windows show it when they are closed during a transfer.
inline constexpr Text2 Msg_Busy_Close_Unload{"正在进行读写操作,请勿关窗口 ！,",
                                             "Read-write operating，don't close the window.,"};
inline constexpr Text2 Msg_Busy_Clear{"正在进行读写操作,请勿进行清除操作 ！,",
                                      "Read-write operating，don't clear operate .,"};
inline constexpr Msg_Text Msg_Port_Err_Long{
    {"通讯端口打开错误，请正确设置通讯端口 ！",
     "Communication port is error, please setting right communication port . ！"},
    PromptTitle::Lower};
inline constexpr Msg_Text Msg_Port_Err_Short{
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Communication Port Open Error ！"},
    PromptTitle::Capital};
inline constexpr Text2 Msg_Connecting{"正在与对讲机联络 ！", "Connecting with transceiver. "};
inline constexpr Text_N Msg_Reading_N{{"正在读取 ", "Reading "}, {" 数据块", " Data Block"}};
inline constexpr Text_N Msg_Writing_N{{"正在写入  ", "Writing  "}, {"  数据块", "  Data Block"}};
inline constexpr Text2 Msg_Read_Done{"从对讲机中读取数据完毕 ！", "Complete reading data from the transceiver."};
inline constexpr Text2 Msg_Read_Ok{"数据读出正常 ！", "Read Data is Ok ！"};
inline constexpr Text2 Msg_Write_Done{"向对讲机写入数据完毕 ！", "Complete Written the data to transceiver."};
inline constexpr Text2 Msg_Write_Ok{"参数写入完毕 ！", "Data Writed ！"};
inline constexpr Text2 Msg_Link_Fail{"与对讲机联络失败 ！", "Fail connect with transceiver."};
inline constexpr Text2 Msg_Comm_Fault{"与对讲机通讯故障 ！", "Communication fault."};
inline constexpr Text2 Msg_Link_Fault{"联机故障 ！", "Communication fault."};
inline constexpr Text2 Msg_Stat{"状态:", "Stat:"};

}  // namespace comm
