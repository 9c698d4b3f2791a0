/*
 * Supplies the fixed lookup tables for converting a terminal project: which elements to read,
 * which suffix is the feedback of which command, which function a suffix stands for and which
 * suffixes to leave out. Each method builds its table in a local static on the first call and
 * returns a reference to that same object, so callers need not copy it and can call in any order.
 * The tables are linked only by their texts, so a suffix must be spelled alike in each of them.
 */
#include "TerminalTables.h"

const QVector<TerminalTables::SuffixPair> &TerminalTables::terminalSuffixPairs()
{
    // A feedback suffix cannot be worked out from its command by a rule, so each pair is written
    // out: "MODE" simply gains "_fb", but "ea" goes with "fb" and "%mtp" with "%pfb". A vector
    // keeps the pairs in the order listed, which a map would not.
    static const QVector<SuffixPair> pairs{
        {QStringLiteral("ea"), QStringLiteral("fb")},
        {QStringLiteral("%s"), QStringLiteral("%fb")},
        {QStringLiteral("MODE"), QStringLiteral("MODE_fb")},
        {QStringLiteral("ValAd"), QStringLiteral("ValAd_fb")},
        {QStringLiteral("%mtp"), QStringLiteral("%pfb")},
        {QStringLiteral("%mtlp"), QStringLiteral("%lpfb")},
        {QStringLiteral("pause"), QStringLiteral("pause_fb")},
        {QStringLiteral("stop"), QStringLiteral("stop_fb")},
        {QStringLiteral("%vol"), QStringLiteral("%vol_vb")},
        {QStringLiteral("%vol_gr"), QStringLiteral("vol_gr_disp")},
        {QStringLiteral("mute_gr"), QStringLiteral("mute_gr_fb")},
        {QStringLiteral("mute"), QStringLiteral("mute_fb")},
        {QStringLiteral("line_in_play"), QStringLiteral("line_in_fb")},
        {QStringLiteral("loop"), QStringLiteral("loop_fb")},
        {QStringLiteral("shuf"), QStringLiteral("shuf_fb")},
        {QStringLiteral("%s_weiß"), QStringLiteral("fb_weiß")},
        {QStringLiteral("%s_blau"), QStringLiteral("fb_blau")},
        {QStringLiteral("%s_rot"), QStringLiteral("fb_rot")},
        {QStringLiteral("%s_grün"), QStringLiteral("fb_grün")},
    };
    return pairs;
}

const QMap<QString, QString> &TerminalTables::terminalSuffixFunctions()
{
    // The keys hold no feedback suffixes; one of those leads to a function only by way of its
    // command, as "%fb" pairs with "%s", which gives "dimming". Not every command has a function:
    // "stop" and "mute" have a pair but no entry here, so a lookup must allow for a miss. Nor can
    // the map be read backwards, since "pause" and "line_in_play" both give "playpause". The keys
    // with ß and ü match only if the compiler reads this source in the encoding it is saved in.
    static const QMap<QString, QString> functions{
        {QStringLiteral("ea"), QStringLiteral("onoff")},
        {QStringLiteral("%s"), QStringLiteral("dimming")},
        {QStringLiteral("MODE"), QStringLiteral("operation_mode")},
        {QStringLiteral("ValAd"), QStringLiteral("setpoint_offset")},
        {QStringLiteral("%mtp"), QStringLiteral("position")},
        {QStringLiteral("%mtlp"), QStringLiteral("lam_position")},
        {QStringLiteral("pause"), QStringLiteral("playpause")},
        {QStringLiteral("%vol"), QStringLiteral("volume")},
        {QStringLiteral("%vol_gr"), QStringLiteral("volume")},
        {QStringLiteral("line_in_play"), QStringLiteral("playpause")},
        {QStringLiteral("STG_H"), QStringLiteral("setpoint_heating")},
        {QStringLiteral("STG_K"), QStringLiteral("setpoint_cooling")},
        {QStringLiteral("Itemp"), QStringLiteral("temperature")},
        {QStringLiteral("Stemp"), QStringLiteral("setpoint_calc")},
        {QStringLiteral("BASE"), QStringLiteral("setpoint_shared")},
        {QStringLiteral("move"), QStringLiteral("updown")},
        {QStringLiteral("step"), QStringLiteral("updown_step")},
        {QStringLiteral("prev_next_title"), QStringLiteral("previous")},
        {QStringLiteral("art"), QStringLiteral("track_interpret")},
        {QStringLiteral("title"), QStringLiteral("track_title")},
        {QStringLiteral("ea_RGB_3byte"), QStringLiteral("color_rgb")},
        {QStringLiteral("%s_weiß"), QStringLiteral("color_white")},
        {QStringLiteral("%s_blau"), QStringLiteral("color_blue")},
        {QStringLiteral("%s_rot"), QStringLiteral("color_red")},
        {QStringLiteral("%s_grün"), QStringLiteral("color_green")},
    };
    return functions;
}

const QStringList &TerminalTables::terminalIgnoredSuffixes()
{
    // "call" has no entry in the pair or function tables either.
    static const QStringList ignored{QStringLiteral("call")};
    return ignored;
}

const ConvUtility::XmlFilter &TerminalTables::terminalXmlFilter()
{
    // Each entry sets an element name against the names wanted from it. Grouping elements such as
    // "floors" and "rooms" have an empty list, while the singular "floor" and "room" name the same
    // four fields as TerminalFloor and TerminalRoom. The suffixes looked up in the other tables
    // come from "address_name" of "group_address".
    static const ConvUtility::XmlFilter filter{
        {QStringLiteral("configuration"), {}},
        {QStringLiteral("header"), {}},
        {QStringLiteral("projects"), {}},
        {QStringLiteral("floors"), {}},
        {QStringLiteral("rooms"), {}},
        {QStringLiteral("functions"), {}},
        {QStringLiteral("group_addresses"), {}},
        {QStringLiteral("file"),
         {QStringLiteral("version"), QStringLiteral("created"), QStringLiteral("hash"), QStringLiteral("language_id")}},
        {QStringLiteral("terminal"), {QStringLiteral("version"), QStringLiteral("instance"), QStringLiteral("hash")}},
        {QStringLiteral("project"),
         {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("type_id"),
          QStringLiteral("version"), QStringLiteral("created"), QStringLiteral("changed"),
          QStringLiteral("system_id"), QStringLiteral("number")}},
        {QStringLiteral("floor"),
         {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("level"), QStringLiteral("description")}},
        {QStringLiteral("room"),
         {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("type_id")}},
        {QStringLiteral("function"),
         {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("type_id"), QStringLiteral("system_id"),
          QStringLiteral("function_for_id"), QStringLiteral("group")}},
        {QStringLiteral("group_address"),
         {QStringLiteral("address"), QStringLiteral("address_name"), QStringLiteral("action"), QStringLiteral("dpt_id"),
          QStringLiteral("dpt_name")}},
    };
    return filter;
}
