/*
 * Gives QML a single bindable object for appearance, whose values come from a brand subclass. A
 * binding reads a property through its reader and is re-evaluated when the change signal named in
 * that property's declaration fires. Most properties sit on a protected field that the subclass
 * can also write directly. The pure virtual tables take a second path: the update...Model builders
 * turn their rows into PrefModel objects for QML to list. A new property needs its declaration,
 * reader, signal, field and usually a writer to agree in type and spelling, and the bulk notifier
 * must know it too.
 */
#pragma once

#include "Palette.h"
#include "PrefModel.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace database {
namespace persistent {
namespace objects {
// A forward declaration is enough here because the class appears only as a pointer parameter of
// getIconNameForElement, which keeps the database headers out of everything that includes the
// theme. The nesting has to match the real namespaces exactly, or this would declare a different,
// unrelated class. Code that dereferences the pointer must include the full definition.
class ps_object_element_t;
}
}
}

// The abstract theme object: every colour, font, size, icon path and
// selection list the QML documents draw with, and the current user with
// that user's permission bits. A brand class supplies the designs and the
// tables through the virtual operations. GUI thread only.
//
// Writers compare and emit only on a change (NaN always counts as one);
// setPalette always emits. The brand's design writers store into the
// members directly, without signals: setTheme ends with a re-announcement
// of every property instead.
class Theme_t : public QObject
{
    Q_OBJECT

    // General, layout and fonts
    Q_PROPERTY(Palette *palette READ getPalette WRITE setPalette NOTIFY paletteChanged)
    Q_PROPERTY(int themeId READ getThemeId WRITE setThemeId NOTIFY themeIdChanged)
    Q_PROPERTY(int iconPrefix READ getIconPrefix WRITE writeIconPrefix NOTIFY iconPrefixChanged)
    Q_PROPERTY(int pageColumns READ getPageColumns WRITE setPageColumns NOTIFY pageColumnsChanged)
    Q_PROPERTY(int switchOrientationThreshold READ getSwitchOrientationThreshold WRITE setSwitchOrientationThreshold NOTIFY switchOrientationThresholdChanged)
    Q_PROPERTY(int orientationMode READ getOrientationMode WRITE setOrientationMode NOTIFY orientationModeChanged)
    Q_PROPERTY(int layoutMode READ getLayoutMode WRITE setLayoutMode NOTIFY layoutModeChanged)
    Q_PROPERTY(int mainWidth READ getMainWidth NOTIFY mainWidthChanged)
    Q_PROPERTY(int mainHeight READ getMainHeight NOTIFY mainHeightChanged)
    Q_PROPERTY(int portraitMinWidth READ getPortraitMinWidth WRITE setPortraitMinWidth NOTIFY portraitMinWidthChanged)
    Q_PROPERTY(int offsetMainTop READ getOffsetMainTop WRITE setOffsetMainTop NOTIFY offsetMainTopChanged)
    Q_PROPERTY(int offsetMainBottom READ getOffsetMainBottom WRITE setOffsetMainBottom NOTIFY offsetMainBottomChanged)
    Q_PROPERTY(int spacingListView READ getSpacingListView WRITE setSpacingListView NOTIFY spacingListViewChanged)
    Q_PROPERTY(int spacingLayoutH READ getSpacingLayoutH WRITE setSpacingLayoutH NOTIFY spacingLayoutHChanged)
    Q_PROPERTY(int spacingLayoutV READ getSpacingLayoutV WRITE setSpacingLayoutV NOTIFY spacingLayoutVChanged)
    Q_PROPERTY(int marginLayout READ getMarginLayout WRITE setMarginLayout NOTIFY marginLayoutChanged)
    Q_PROPERTY(int fontPixelSizeGeneral READ getFontPixelSizeGeneral WRITE setFontPixelSizeGeneral NOTIFY fontPixelSizeGeneralChanged)
    Q_PROPERTY(int fontPixelSizeDialog READ getFontPixelSizeDialog WRITE setFontPixelSizeDialog NOTIFY fontPixelSizeDialogChanged)
    Q_PROPERTY(QString iconPath READ getIconPath WRITE setIconPath NOTIFY iconPathChanged)
    Q_PROPERTY(QString iconPathWithPrefix READ getIconPathWithPrefix WRITE setIconPathWithPrefix NOTIFY iconPathWithPrefixChanged)
    Q_PROPERTY(double btnSize READ getBtnSize WRITE setBtnSize NOTIFY btnSizeChanged)
    Q_PROPERTY(double pageLeftRightMargins READ getPageLeftRightMargins WRITE setPageLeftRightMargins NOTIFY pageLeftRightMarginsChanged)
    Q_PROPERTY(double pageTopBottomMargins READ getPageTopBottomMargins WRITE setPageTopBottomMargins NOTIFY pageTopBottomMarginsChanged)
    Q_PROPERTY(QFont fontRegular READ getFontRegular WRITE setFontRegular NOTIFY fontRegularChanged)
    Q_PROPERTY(QFont fontRegularBig READ getFontRegularBig WRITE setFontRegularBig NOTIFY fontRegularBigChanged)
    Q_PROPERTY(QStringList nativeFonts READ getNativeFonts NOTIFY nativeFontsChanged)
    Q_PROPERTY(QColor colorMainBkg READ getColorMainBkg WRITE setColorMainBkg NOTIFY colorMainBkgChanged)
    Q_PROPERTY(QColor colorLoadingScreenCircle READ getColorLoadingScreenCircle WRITE setColorLoadingScreenCircle NOTIFY colorLoadingScreenCircleChanged)
    Q_PROPERTY(QColor colorLoadingScreenDots READ getColorLoadingScreenDots WRITE setColorLoadingScreenDots NOTIFY colorLoadingScreenDotsChanged)
    Q_PROPERTY(QColor colorChkBtnText READ getColorChkBtnText WRITE setColorChkBtnText NOTIFY colorChkBtnTextChanged)
    Q_PROPERTY(QColor colorDragAndDropBorder READ getColorDragAndDropBorder WRITE setColorDragAndDropBorder NOTIFY colorDragAndDropBorderChanged)
    // Current user
    Q_PROPERTY(QString cur_user READ getCur_user NOTIFY cur_userChanged)
    Q_PROPERTY(int cur_perm READ getCur_perm NOTIFY cur_permChanged)
    // Main header and navigation bar
    Q_PROPERTY(QString mainHeaderTitle READ getMainHeaderTitle WRITE setMainHeaderTitle NOTIFY mainHeaderTitleChanged)
    Q_PROPERTY(QString strokeStyleMainHeader READ getStrokeStyleMainHeader WRITE setStrokeStyleMainHeader NOTIFY strokeStyleMainHeaderChanged)
    Q_PROPERTY(QString fillStyleMainHeader READ getFillStyleMainHeader WRITE setFillStyleMainHeader NOTIFY fillStyleMainHeaderChanged)
    Q_PROPERTY(QColor colorHeaderText READ getColorHeaderText WRITE setColorHeaderText NOTIFY colorHeaderTextChanged)
    Q_PROPERTY(QColor colorMainHeaderIcon READ getColorMainHeaderIcon WRITE setColorMainHeaderIcon NOTIFY colorMainHeaderIconChanged)
    Q_PROPERTY(QColor colorMainHeaderLogo READ getColorMainHeaderLogo WRITE setColorMainHeaderLogo NOTIFY colorMainHeaderLogoChanged)
    Q_PROPERTY(QColor colorNavBarBtnBkg READ getColorNavBarBtnBkg WRITE setColorNavBarBtnBkg NOTIFY colorNavBarBtnBkgChanged)
    Q_PROPERTY(QColor colorNavBarBtnBorder READ getColorNavBarBtnBorder WRITE setColorNavBarBtnBorder NOTIFY colorNavBarBtnBorderChanged)
    Q_PROPERTY(QColor colorNavBarBtnBkgPressed READ getColorNavBarBtnBkgPressed WRITE setColorNavBarBtnBkgPressed NOTIFY colorNavBarBtnBkgPressedChanged)
    Q_PROPERTY(QColor colorNavBarBtnBorderPressed READ getColorNavBarBtnBorderPressed WRITE setColorNavBarBtnBorderPressed NOTIFY colorNavBarBtnBorderPressedChanged)
    Q_PROPERTY(QColor colorNavBarBtnIcon READ getColorNavBarBtnIcon WRITE setColorNavBarBtnIcon NOTIFY colorNavBarBtnIconChanged)
    Q_PROPERTY(QColor colorNavBarBtnIconPressed READ getColorNavBarBtnIconPressed WRITE setColorNavBarBtnIconPressed NOTIFY colorNavBarBtnIconPressedChanged)
    Q_PROPERTY(QColor colorNavBarBtnPrefIcon READ getColorNavBarBtnPrefIcon WRITE setColorNavBarBtnPrefIcon NOTIFY colorNavBarBtnPrefIconChanged)
    Q_PROPERTY(QColor colorNavBarBtnPrefBkg READ getColorNavBarBtnPrefBkg WRITE setColorNavBarBtnPrefBkg NOTIFY colorNavBarBtnPrefBkgChanged)
    Q_PROPERTY(QColor colorNavBarBtnPrefBorder READ getColorNavBarBtnPrefBorder WRITE setColorNavBarBtnPrefBorder NOTIFY colorNavBarBtnPrefBorderChanged)
    Q_PROPERTY(QColor colorNavBarBtnPrefBkgPressed READ getColorNavBarBtnPrefBkgPressed WRITE setColorNavBarBtnPrefBkgPressed NOTIFY colorNavBarBtnPrefBkgPressedChanged)
    Q_PROPERTY(QColor colorNavBarBtnPrefBorderPressed READ getColorNavBarBtnPrefBorderPressed WRITE setColorNavBarBtnPrefBorderPressed NOTIFY colorNavBarBtnPrefBorderPressedChanged)
    Q_PROPERTY(double opacityMainHeaderIcon READ getOpacityMainHeaderIcon WRITE setOpacityMainHeaderIcon NOTIFY opacityMainHeaderIconChanged)
    Q_PROPERTY(double opacityMainHeaderLogo READ getOpacityMainHeaderLogo WRITE setOpacityMainHeaderLogo NOTIFY opacityMainHeaderLogoChanged)
    Q_PROPERTY(double opacityNavBarBtnIcon READ getOpacityNavBarBtnIcon WRITE setOpacityNavBarBtnIcon NOTIFY opacityNavBarBtnIconChanged)
    Q_PROPERTY(int sizeNavBarBtnBorder READ getSizeNavBarBtnBorder WRITE setSizeNavBarBtnBorder NOTIFY sizeNavBarBtnBorderChanged)
    Q_PROPERTY(bool disableNavBarButtons READ getDisableNavBarButtons WRITE setDisableNavBarButtons NOTIFY disableNavBarButtonsChanged)
    // List entries and list buttons
    Q_PROPERTY(QColor colorListEntryBkg READ getColorListEntryBkg WRITE setColorListEntryBkg NOTIFY colorListEntryBkgChanged)
    Q_PROPERTY(QColor colorListEntryBorder READ getColorListEntryBorder WRITE setColorListEntryBorder NOTIFY colorListEntryBorderChanged)
    Q_PROPERTY(QColor colorListEntryText READ getColorListEntryText WRITE setColorListEntryText NOTIFY colorListEntryTextChanged)
    Q_PROPERTY(QColor colorListEntryIcon READ getColorListEntryIcon WRITE setColorListEntryIcon NOTIFY colorListEntryIconChanged)
    Q_PROPERTY(QColor colorListEntryLabel READ getColorListEntryLabel WRITE setColorListEntryLabel NOTIFY colorListEntryLabelChanged)
    Q_PROPERTY(QColor colorListEntryHighlightedBkg READ getColorListEntryHighlightedBkg WRITE setColorListEntryHighlightedBkg NOTIFY colorListEntryHighlightedBkgChanged)
    Q_PROPERTY(QColor colorListEntryHighlightedText READ getColorListEntryHighlightedText WRITE setColorListEntryHighlightedText NOTIFY colorListEntryHighlightedTextChanged)
    Q_PROPERTY(QColor colorListBtnDelBkg READ getColorListBtnDelBkg WRITE setColorListBtnDelBkg NOTIFY colorListBtnDelBkgChanged)
    Q_PROPERTY(QColor colorListBtnDelBorder READ getColorListBtnDelBorder WRITE setColorListBtnDelBorder NOTIFY colorListBtnDelBorderChanged)
    Q_PROPERTY(QColor colorListBtnDelSymbol READ getColorListBtnDelSymbol WRITE setColorListBtnDelSymbol NOTIFY colorListBtnDelSymbolChanged)
    Q_PROPERTY(QColor colorToolBtnAddBkg READ getColorToolBtnAddBkg WRITE setColorToolBtnAddBkg NOTIFY colorToolBtnAddBkgChanged)
    Q_PROPERTY(QColor colorToolBtnAddBorder READ getColorToolBtnAddBorder WRITE setColorToolBtnAddBorder NOTIFY colorToolBtnAddBorderChanged)
    Q_PROPERTY(QColor colorToolBtnAddSymbol READ getColorToolBtnAddSymbol WRITE setColorToolBtnAddSymbol NOTIFY colorToolBtnAddSymbolChanged)
    Q_PROPERTY(QColor colorAddBtnBkg READ getColorAddBtnBkg WRITE setColorAddBtnBkg NOTIFY colorAddBtnBkgChanged)
    Q_PROPERTY(QColor colorAddBtnBorder READ getColorAddBtnBorder WRITE setColorAddBtnBorder NOTIFY colorAddBtnBorderChanged)
    Q_PROPERTY(QColor colorAddBtnIcon READ getColorAddBtnIcon WRITE setColorAddBtnIcon NOTIFY colorAddBtnIconChanged)
    Q_PROPERTY(int sizeListEntryBorder READ getSizeListEntryBorder WRITE setSizeListEntryBorder NOTIFY sizeListEntryBorderChanged)
    Q_PROPERTY(int sizeListBtnDelBorder READ getSizeListBtnDelBorder WRITE setSizeListBtnDelBorder NOTIFY sizeListBtnDelBorderChanged)
    Q_PROPERTY(int sizeToolBtnAddBorder READ getSizeToolBtnAddBorder WRITE setSizeToolBtnAddBorder NOTIFY sizeToolBtnAddBorderChanged)
    Q_PROPERTY(int sizeAddBtnBorder READ getSizeAddBtnBorder WRITE setSizeAddBtnBorder NOTIFY sizeAddBtnBorderChanged)
    // Element renderings
    Q_PROPERTY(QColor colorRenderingTitle READ getColorRenderingTitle WRITE setColorRenderingTitle NOTIFY colorRenderingTitleChanged)
    Q_PROPERTY(QColor colorRenderingTitleUnderline READ getColorRenderingTitleUnderline WRITE setColorRenderingTitleUnderline NOTIFY colorRenderingTitleUnderlineChanged)
    Q_PROPERTY(QColor colorRenderingBkg READ getColorRenderingBkg WRITE setColorRenderingBkg NOTIFY colorRenderingBkgChanged)
    Q_PROPERTY(QColor colorRenderingGenericValueText READ getColorRenderingGenericValueText WRITE setColorRenderingGenericValueText NOTIFY colorRenderingGenericValueTextChanged)
    Q_PROPERTY(QColor colorRenderingSelectionRect READ getColorRenderingSelectionRect WRITE setColorRenderingSelectionRect NOTIFY colorRenderingSelectionRectChanged)
    Q_PROPERTY(QColor colorRenderingLockedBkg READ getColorRenderingLockedBkg WRITE setColorRenderingLockedBkg NOTIFY colorRenderingLockedBkgChanged)
    Q_PROPERTY(QColor colorRenderingLockedIcon READ getColorRenderingLockedIcon WRITE setColorRenderingLockedIcon NOTIFY colorRenderingLockedIconChanged)
    Q_PROPERTY(QColor colorRenderingIcon READ getColorRenderingIcon WRITE setColorRenderingIcon NOTIFY colorRenderingIconChanged)
    Q_PROPERTY(QColor colorRenderingIconOff READ getColorRenderingIconOff WRITE setColorRenderingIconOff NOTIFY colorRenderingIconOffChanged)
    Q_PROPERTY(QColor colorRenderingIconOn READ getColorRenderingIconOn WRITE setColorRenderingIconOn NOTIFY colorRenderingIconOnChanged)
    Q_PROPERTY(QColor colorRenderingIconButtonBkg READ getColorRenderingIconButtonBkg WRITE setColorRenderingIconButtonBkg NOTIFY colorRenderingIconButtonBkgChanged)
    Q_PROPERTY(QColor colorRenderingDetailHeaderIcon READ getColorRenderingDetailHeaderIcon WRITE setColorRenderingDetailHeaderIcon NOTIFY colorRenderingDetailHeaderIconChanged)
    Q_PROPERTY(QColor colorPluginPresSimIconRec READ getColorPluginPresSimIconRec WRITE setColorPluginPresSimIconRec NOTIFY colorPluginPresSimIconRecChanged)
    Q_PROPERTY(QColor colorPluginPresSimIconPlay READ getColorPluginPresSimIconPlay WRITE setColorPluginPresSimIconPlay NOTIFY colorPluginPresSimIconPlayChanged)
    Q_PROPERTY(int renderingMaxHeight READ getRenderingMaxHeight WRITE setRenderingMaxHeight NOTIFY renderingMaxHeightChanged)
    Q_PROPERTY(int renderingMinHeight READ getRenderingMinHeight WRITE setRenderingMinHeight NOTIFY renderingMinHeightChanged)
    Q_PROPERTY(int renderingPrefHeight READ getRenderingPrefHeight WRITE setRenderingPrefHeight NOTIFY renderingPrefHeightChanged)
    Q_PROPERTY(int renderingMaxWidth READ getRenderingMaxWidth WRITE setRenderingMaxWidth NOTIFY renderingMaxWidthChanged)
    Q_PROPERTY(int renderingMinWidth READ getRenderingMinWidth WRITE setRenderingMinWidth NOTIFY renderingMinWidthChanged)
    Q_PROPERTY(int selectorRectHeight READ getSelectorRectHeight WRITE setSelectorRectHeight NOTIFY selectorRectHeightChanged)
    Q_PROPERTY(double renderingMargins READ getRenderingMargins WRITE setRenderingMargins NOTIFY renderingMarginsChanged)
    Q_PROPERTY(double renderingcontentHeightFactor READ getRenderingcontentHeightFactor WRITE setRenderingcontentHeightFactor NOTIFY renderingcontentHeightFactorChanged)
    Q_PROPERTY(double renderingDetailcontentHeightFactor READ getRenderingDetailcontentHeightFactor WRITE setRenderingDetailcontentHeightFactor NOTIFY renderingDetailcontentHeightFactorChanged)
    Q_PROPERTY(double marginsRoomImage READ getMarginsRoomImage WRITE setMarginsRoomImage NOTIFY marginsRoomImageChanged)
    Q_PROPERTY(bool fontBoldIconStatusLabel READ getFontBoldIconStatusLabel WRITE setFontBoldIconStatusLabel NOTIFY fontBoldIconStatusLabelChanged)
    // Runtime switches, sliders and gradients
    Q_PROPERTY(QColor colorRtSimpleSwitchChecked READ getColorRtSimpleSwitchChecked WRITE setColorRtSimpleSwitchChecked NOTIFY colorRtSimpleSwitchCheckedChanged)
    Q_PROPERTY(QColor colorRtSimpleSwitchUnchecked READ getColorRtSimpleSwitchUnchecked WRITE setColorRtSimpleSwitchUnchecked NOTIFY colorRtSimpleSwitchUncheckedChanged)
    Q_PROPERTY(QColor colorRtSimpleSwitchCheckedBorder READ getColorRtSimpleSwitchCheckedBorder WRITE setColorRtSimpleSwitchCheckedBorder NOTIFY colorRtSimpleSwitchCheckedBorderChanged)
    Q_PROPERTY(QColor colorRtSimpleSwitchUncheckedBorder READ getColorRtSimpleSwitchUncheckedBorder WRITE setColorRtSimpleSwitchUncheckedBorder NOTIFY colorRtSimpleSwitchUncheckedBorderChanged)
    Q_PROPERTY(QColor colorRtSimpleSwitchIndicator READ getColorRtSimpleSwitchIndicator WRITE setColorRtSimpleSwitchIndicator NOTIFY colorRtSimpleSwitchIndicatorChanged)
    Q_PROPERTY(QColor colorRtSimpleSwitchIndicatorBorder READ getColorRtSimpleSwitchIndicatorBorder WRITE setColorRtSimpleSwitchIndicatorBorder NOTIFY colorRtSimpleSwitchIndicatorBorderChanged)
    Q_PROPERTY(QColor colorControlSwitchBtnBorder READ getColorControlSwitchBtnBorder WRITE setColorControlSwitchBtnBorder NOTIFY colorControlSwitchBtnBorderChanged)
    Q_PROPERTY(QColor colorControlSwitchBtnBkg READ getColorControlSwitchBtnBkg WRITE setColorControlSwitchBtnBkg NOTIFY colorControlSwitchBtnBkgChanged)
    Q_PROPERTY(QColor colorSliderGenericLabel READ getColorSliderGenericLabel WRITE setColorSliderGenericLabel NOTIFY colorSliderGenericLabelChanged)
    Q_PROPERTY(QColor colorSliderBkg READ getColorSliderBkg WRITE setColorSliderBkg NOTIFY colorSliderBkgChanged)
    Q_PROPERTY(QColor colorSliderBtn READ getColorSliderBtn WRITE setColorSliderBtn NOTIFY colorSliderBtnChanged)
    Q_PROPERTY(QColor colorSliderTick READ getColorSliderTick WRITE setColorSliderTick NOTIFY colorSliderTickChanged)
    Q_PROPERTY(int sizeRtSimpleSwitchBorder READ getSizeRtSimpleSwitchBorder WRITE setSizeRtSimpleSwitchBorder NOTIFY sizeRtSimpleSwitchBorderChanged)
    Q_PROPERTY(int sizeRtSimpleSwitchIndicatorBorder READ getSizeRtSimpleSwitchIndicatorBorder WRITE setSizeRtSimpleSwitchIndicatorBorder NOTIFY sizeRtSimpleSwitchIndicatorBorderChanged)
    Q_PROPERTY(QString colorRgbSliderColorBottom READ getColorRgbSliderColorBottom WRITE setColorRgbSliderColorBottom NOTIFY colorRgbSliderColorBottomChanged)
    Q_PROPERTY(double colorRgbSliderColorAlpha READ getColorRgbSliderColorAlpha WRITE setColorRgbSliderColorAlpha NOTIFY colorRgbSliderColorAlphaChanged)
    Q_PROPERTY(QStringList gradientThermostatHotCold READ getGradientThermostatHotCold WRITE setGradientThermostatHotCold NOTIFY gradientThermostatHotColdChanged)
    // Context menu
    Q_PROPERTY(QColor colorContextMenuBtnBkg READ getColorContextMenuBtnBkg WRITE setColorContextMenuBtnBkg NOTIFY colorContextMenuBtnBkgChanged)
    Q_PROPERTY(QColor colorContextMenuBtnIcon READ getColorContextMenuBtnIcon WRITE setColorContextMenuBtnIcon NOTIFY colorContextMenuBtnIconChanged)
    Q_PROPERTY(QColor colorContextMenuBtnBorder READ getColorContextMenuBtnBorder WRITE setColorContextMenuBtnBorder NOTIFY colorContextMenuBtnBorderChanged)
    Q_PROPERTY(QColor colorContextMenuBtnBkgPressed READ getColorContextMenuBtnBkgPressed WRITE setColorContextMenuBtnBkgPressed NOTIFY colorContextMenuBtnBkgPressedChanged)
    Q_PROPERTY(QColor colorContextMenuBtnBorderPressed READ getColorContextMenuBtnBorderPressed WRITE setColorContextMenuBtnBorderPressed NOTIFY colorContextMenuBtnBorderPressedChanged)
    Q_PROPERTY(QColor colorContextMenuBtnIconPressed READ getColorContextMenuBtnIconPressed WRITE setColorContextMenuBtnIconPressed NOTIFY colorContextMenuBtnIconPressedChanged)
    Q_PROPERTY(QColor colorContextMenuBkg READ getColorContextMenuBkg WRITE setColorContextMenuBkg NOTIFY colorContextMenuBkgChanged)
    Q_PROPERTY(QColor colorContextMenuBorder READ getColorContextMenuBorder WRITE setColorContextMenuBorder NOTIFY colorContextMenuBorderChanged)
    Q_PROPERTY(int sizeContextMenuBtnBorder READ getSizeContextMenuBtnBorder WRITE setSizeContextMenuBtnBorder NOTIFY sizeContextMenuBtnBorderChanged)
    Q_PROPERTY(int sizeContextMenuBorder READ getSizeContextMenuBorder WRITE setSizeContextMenuBorder NOTIFY sizeContextMenuBorderChanged)
    // Notification centre
    Q_PROPERTY(QColor colorNotificationCentralBkg READ getColorNotificationCentralBkg WRITE setColorNotificationCentralBkg NOTIFY colorNotificationCentralBkgChanged)
    Q_PROPERTY(QColor colorNotificationCentralBorder READ getColorNotificationCentralBorder WRITE setColorNotificationCentralBorder NOTIFY colorNotificationCentralBorderChanged)
    Q_PROPERTY(QColor colorNotificationCentralIcon READ getColorNotificationCentralIcon WRITE setColorNotificationCentralIcon NOTIFY colorNotificationCentralIconChanged)
    Q_PROPERTY(QColor colorNotificationCentralIconUnread READ getColorNotificationCentralIconUnread WRITE setColorNotificationCentralIconUnread NOTIFY colorNotificationCentralIconUnreadChanged)
    Q_PROPERTY(QColor colorNotificationCentralText READ getColorNotificationCentralText WRITE setColorNotificationCentralText NOTIFY colorNotificationCentralTextChanged)
    Q_PROPERTY(QColor colorNotificationCentralIconBackgroundUnread READ getColorNotificationCentralIconBackgroundUnread WRITE setColorNotificationCentralIconBackgroundUnread NOTIFY colorNotificationCentralIconBackgroundUnreadChanged)
    Q_PROPERTY(QColor colorNotificationCentralIconBorderUnread READ getColorNotificationCentralIconBorderUnread WRITE setColorNotificationCentralIconBorderUnread NOTIFY colorNotificationCentralIconBorderUnreadChanged)
    Q_PROPERTY(QColor colorNotificationCentralTextUnread READ getColorNotificationCentralTextUnread WRITE setColorNotificationCentralTextUnread NOTIFY colorNotificationCentralTextUnreadChanged)
    Q_PROPERTY(QColor colorNotificationCentralFilterBtnText READ getColorNotificationCentralFilterBtnText WRITE setColorNotificationCentralFilterBtnText NOTIFY colorNotificationCentralFilterBtnTextChanged)
    Q_PROPERTY(QColor colorNotificationCentralFilterBtnBkg READ getColorNotificationCentralFilterBtnBkg WRITE setColorNotificationCentralFilterBtnBkg NOTIFY colorNotificationCentralFilterBtnBkgChanged)
    Q_PROPERTY(QColor colorNotificationCentralFilterBtnIcon READ getColorNotificationCentralFilterBtnIcon WRITE setColorNotificationCentralFilterBtnIcon NOTIFY colorNotificationCentralFilterBtnIconChanged)
    Q_PROPERTY(QColor colorNotificationCentralFilterBtnBorder READ getColorNotificationCentralFilterBtnBorder WRITE setColorNotificationCentralFilterBtnBorder NOTIFY colorNotificationCentralFilterBtnBorderChanged)
    Q_PROPERTY(QColor colorNotificationCentralFilterBtnTextChecked READ getColorNotificationCentralFilterBtnTextChecked WRITE setColorNotificationCentralFilterBtnTextChecked NOTIFY colorNotificationCentralFilterBtnTextCheckedChanged)
    Q_PROPERTY(QColor colorNotificationCentralFilterBtnBkgChecked READ getColorNotificationCentralFilterBtnBkgChecked WRITE setColorNotificationCentralFilterBtnBkgChecked NOTIFY colorNotificationCentralFilterBtnBkgCheckedChanged)
    Q_PROPERTY(QColor colorNotificationCentralFilterBtnIconChecked READ getColorNotificationCentralFilterBtnIconChecked WRITE setColorNotificationCentralFilterBtnIconChecked NOTIFY colorNotificationCentralFilterBtnIconCheckedChanged)
    Q_PROPERTY(QColor colorNotificationCentralFilterBtnBorderChecked READ getColorNotificationCentralFilterBtnBorderChecked WRITE setColorNotificationCentralFilterBtnBorderChecked NOTIFY colorNotificationCentralFilterBtnBorderCheckedChanged)
    Q_PROPERTY(int sizeNotificationCentralFilterBtnBorder READ getSizeNotificationCentralFilterBtnBorder WRITE setSizeNotificationCentralFilterBtnBorder NOTIFY sizeNotificationCentralFilterBtnBorderChanged)
    Q_PROPERTY(int sizeNotificationCentralFilterBtnBorderChecked READ getSizeNotificationCentralFilterBtnBorderChecked WRITE setSizeNotificationCentralFilterBtnBorderChecked NOTIFY sizeNotificationCentralFilterBtnBorderCheckedChanged)
    // Disclaimers
    Q_PROPERTY(bool disclaimerUpdateEnable READ getDisclaimerUpdateEnable WRITE setDisclaimerUpdateEnable NOTIFY disclaimerUpdateEnableChanged)
    Q_PROPERTY(QString disclaimerUpdateUrl READ getDisclaimerUpdateUrl WRITE setDisclaimerUpdateUrl NOTIFY disclaimerUpdateUrlChanged)
    Q_PROPERTY(QString disclaimerUpdateMessage READ getDisclaimerUpdateMessage NOTIFY disclaimerUpdateMessageChanged)
    Q_PROPERTY(QString disclaimerExportMessage READ getDisclaimerExportMessage NOTIFY disclaimerExportMessageChanged)
    // Preferences window, table cells and sectors
    Q_PROPERTY(int prefWindowMinWidth READ getPrefWindowMinWidth WRITE setPrefWindowMinWidth NOTIFY prefWindowMinWidthChanged)
    Q_PROPERTY(int widthPrefMenuBorder READ getWidthPrefMenuBorder WRITE setWidthPrefMenuBorder NOTIFY widthPrefMenuBorderChanged)
    Q_PROPERTY(int sizePrefTableCellTitle READ getSizePrefTableCellTitle WRITE setSizePrefTableCellTitle NOTIFY sizePrefTableCellTitleChanged)
    Q_PROPERTY(int sizePrefTableCellSubtitle READ getSizePrefTableCellSubtitle WRITE setSizePrefTableCellSubtitle NOTIFY sizePrefTableCellSubtitleChanged)
    Q_PROPERTY(int heightPrefTableCell READ getHeightPrefTableCell WRITE setHeightPrefTableCell NOTIFY heightPrefTableCellChanged)
    Q_PROPERTY(int widthPrefTableCellBorder READ getWidthPrefTableCellBorder WRITE setWidthPrefTableCellBorder NOTIFY widthPrefTableCellBorderChanged)
    Q_PROPERTY(int heightPrefTablePlaceholder READ getHeightPrefTablePlaceholder WRITE setHeightPrefTablePlaceholder NOTIFY heightPrefTablePlaceholderChanged)
    Q_PROPERTY(int widthPrefTableCellDeleteBorder READ getWidthPrefTableCellDeleteBorder WRITE setWidthPrefTableCellDeleteBorder NOTIFY widthPrefTableCellDeleteBorderChanged)
    Q_PROPERTY(int widthPrefTableCellEditBorder READ getWidthPrefTableCellEditBorder WRITE setWidthPrefTableCellEditBorder NOTIFY widthPrefTableCellEditBorderChanged)
    Q_PROPERTY(int widthPrefDelimiter READ getWidthPrefDelimiter WRITE setWidthPrefDelimiter NOTIFY widthPrefDelimiterChanged)
    Q_PROPERTY(int heightPrefTableSector READ getHeightPrefTableSector WRITE setHeightPrefTableSector NOTIFY heightPrefTableSectorChanged)
    Q_PROPERTY(int sizePrefTableSectorTitle READ getSizePrefTableSectorTitle WRITE setSizePrefTableSectorTitle NOTIFY sizePrefTableSectorTitleChanged)
    Q_PROPERTY(int sizePrefInputfieldText READ getSizePrefInputfieldText WRITE setSizePrefInputfieldText NOTIFY sizePrefInputfieldTextChanged)
    Q_PROPERTY(int heightPrefToolBtn READ getHeightPrefToolBtn WRITE setHeightPrefToolBtn NOTIFY heightPrefToolBtnChanged)
    Q_PROPERTY(bool prefFullScreen READ getPrefFullScreen WRITE setPrefFullScreen NOTIFY prefFullScreenChanged)
    Q_PROPERTY(bool prefFollowMe READ getPrefFollowMe WRITE setPrefFollowMe NOTIFY prefFollowMeChanged)
    Q_PROPERTY(QColor colorPrefMainBkg READ getColorPrefMainBkg WRITE setColorPrefMainBkg NOTIFY colorPrefMainBkgChanged)
    Q_PROPERTY(QColor colorPrefMenuBorder READ getColorPrefMenuBorder WRITE setColorPrefMenuBorder NOTIFY colorPrefMenuBorderChanged)
    Q_PROPERTY(QColor colorPrefTableCellBkg READ getColorPrefTableCellBkg WRITE setColorPrefTableCellBkg NOTIFY colorPrefTableCellBkgChanged)
    Q_PROPERTY(QColor colorPrefTableCellBorder READ getColorPrefTableCellBorder WRITE setColorPrefTableCellBorder NOTIFY colorPrefTableCellBorderChanged)
    Q_PROPERTY(QColor colorPrefTableCellTitle READ getColorPrefTableCellTitle WRITE setColorPrefTableCellTitle NOTIFY colorPrefTableCellTitleChanged)
    Q_PROPERTY(QColor colorPrefTableCellDeleteBkg READ getColorPrefTableCellDeleteBkg WRITE setColorPrefTableCellDeleteBkg NOTIFY colorPrefTableCellDeleteBkgChanged)
    Q_PROPERTY(QColor colorPrefTableCellDeleteBorder READ getColorPrefTableCellDeleteBorder WRITE setColorPrefTableCellDeleteBorder NOTIFY colorPrefTableCellDeleteBorderChanged)
    Q_PROPERTY(QColor colorPrefTableCellDeleteText READ getColorPrefTableCellDeleteText WRITE setColorPrefTableCellDeleteText NOTIFY colorPrefTableCellDeleteTextChanged)
    Q_PROPERTY(QColor colorPrefTableCellEditBkg READ getColorPrefTableCellEditBkg WRITE setColorPrefTableCellEditBkg NOTIFY colorPrefTableCellEditBkgChanged)
    Q_PROPERTY(QColor colorPrefTableCellEditBorder READ getColorPrefTableCellEditBorder WRITE setColorPrefTableCellEditBorder NOTIFY colorPrefTableCellEditBorderChanged)
    Q_PROPERTY(QColor colorPrefTableCellEditText READ getColorPrefTableCellEditText WRITE setColorPrefTableCellEditText NOTIFY colorPrefTableCellEditTextChanged)
    Q_PROPERTY(QColor colorPrefDelimiter READ getColorPrefDelimiter WRITE setColorPrefDelimiter NOTIFY colorPrefDelimiterChanged)
    Q_PROPERTY(QColor colorPrefSwitchBorder READ getColorPrefSwitchBorder WRITE setColorPrefSwitchBorder NOTIFY colorPrefSwitchBorderChanged)
    Q_PROPERTY(QColor colorPrefSwitchGrooveFillOn READ getColorPrefSwitchGrooveFillOn WRITE setColorPrefSwitchGrooveFillOn NOTIFY colorPrefSwitchGrooveFillOnChanged)
    Q_PROPERTY(QColor colorPrefSwitchGrooveFillOff READ getColorPrefSwitchGrooveFillOff WRITE setColorPrefSwitchGrooveFillOff NOTIFY colorPrefSwitchGrooveFillOffChanged)
    Q_PROPERTY(QColor colorPrefSwitchGrooveBorder READ getColorPrefSwitchGrooveBorder WRITE setColorPrefSwitchGrooveBorder NOTIFY colorPrefSwitchGrooveBorderChanged)
    Q_PROPERTY(QColor colorPrefSwitchHandle READ getColorPrefSwitchHandle WRITE setColorPrefSwitchHandle NOTIFY colorPrefSwitchHandleChanged)
    Q_PROPERTY(QColor colorPrefTableSectorTitle READ getColorPrefTableSectorTitle WRITE setColorPrefTableSectorTitle NOTIFY colorPrefTableSectorTitleChanged)
    Q_PROPERTY(QColor colorPrefTableSectorBkg READ getColorPrefTableSectorBkg WRITE setColorPrefTableSectorBkg NOTIFY colorPrefTableSectorBkgChanged)
    Q_PROPERTY(QColor colorPrefInputfieldTitle READ getColorPrefInputfieldTitle WRITE setColorPrefInputfieldTitle NOTIFY colorPrefInputfieldTitleChanged)
    Q_PROPERTY(QColor colorPrefToolBtnAdd READ getColorPrefToolBtnAdd WRITE setColorPrefToolBtnAdd NOTIFY colorPrefToolBtnAddChanged)
    Q_PROPERTY(QColor colorPrefToolBtnAddIcon READ getColorPrefToolBtnAddIcon WRITE setColorPrefToolBtnAddIcon NOTIFY colorPrefToolBtnAddIconChanged)
    Q_PROPERTY(QColor colorPrefToolBtnAddBorder READ getColorPrefToolBtnAddBorder WRITE setColorPrefToolBtnAddBorder NOTIFY colorPrefToolBtnAddBorderChanged)
    Q_PROPERTY(QColor colorPrefUserPermTagBkgGranted READ getColorPrefUserPermTagBkgGranted WRITE setColorPrefUserPermTagBkgGranted NOTIFY colorPrefUserPermTagBkgGrantedChanged)
    Q_PROPERTY(QColor colorPrefUserPermTagBkgDenied READ getColorPrefUserPermTagBkgDenied WRITE setColorPrefUserPermTagBkgDenied NOTIFY colorPrefUserPermTagBkgDeniedChanged)
    Q_PROPERTY(QColor colorPrefUserPermTagLabel READ getColorPrefUserPermTagLabel WRITE setColorPrefUserPermTagLabel NOTIFY colorPrefUserPermTagLabelChanged)
    Q_PROPERTY(QFont fontPrefTableCellTitle READ getFontPrefTableCellTitle WRITE setFontPrefTableCellTitle NOTIFY fontPrefTableCellTitleChanged)
    Q_PROPERTY(QFont fontPrefTableCellSubtitle READ getFontPrefTableCellSubtitle WRITE setFontPrefTableCellSubtitle NOTIFY fontPrefTableCellSubtitleChanged)
    Q_PROPERTY(QFont fontPrefTableSectorTitle READ getFontPrefTableSectorTitle WRITE setFontPrefTableSectorTitle NOTIFY fontPrefTableSectorTitleChanged)
    Q_PROPERTY(QString sourcePrefTableCellNext READ getSourcePrefTableCellNext WRITE setSourcePrefTableCellNext NOTIFY sourcePrefTableCellNextChanged)
    Q_PROPERTY(QString sourcePrefTableCellCheck READ getSourcePrefTableCellCheck WRITE setSourcePrefTableCellCheck NOTIFY sourcePrefTableCellCheckChanged)
    Q_PROPERTY(QString sourcePrefTableCellHighlightedNext READ getSourcePrefTableCellHighlightedNext WRITE setSourcePrefTableCellHighlightedNext NOTIFY sourcePrefTableCellHighlightedNextChanged)
    Q_PROPERTY(QString sourcePrefTableCellHighlightedCheck READ getSourcePrefTableCellHighlightedCheck WRITE setSourcePrefTableCellHighlightedCheck NOTIFY sourcePrefTableCellHighlightedCheckChanged)
    Q_PROPERTY(QString sourcePrefSearchBoxIcon READ getSourcePrefSearchBoxIcon WRITE setSourcePrefSearchBoxIcon NOTIFY sourcePrefSearchBoxIconChanged)
    // Preferences navigation bar
    Q_PROPERTY(int heightPrefNavBar READ getHeightPrefNavBar WRITE setHeightPrefNavBar NOTIFY heightPrefNavBarChanged)
    Q_PROPERTY(int widthPrefNavBarDelimiter READ getWidthPrefNavBarDelimiter WRITE setWidthPrefNavBarDelimiter NOTIFY widthPrefNavBarDelimiterChanged)
    Q_PROPERTY(QColor colorPrefNavBarDelimiter READ getColorPrefNavBarDelimiter WRITE setColorPrefNavBarDelimiter NOTIFY colorPrefNavBarDelimiterChanged)
    Q_PROPERTY(QColor colorPrefNavBarBkg READ getColorPrefNavBarBkg WRITE setColorPrefNavBarBkg NOTIFY colorPrefNavBarBkgChanged)
    Q_PROPERTY(QColor colorPrefNavBarTitle READ getColorPrefNavBarTitle WRITE setColorPrefNavBarTitle NOTIFY colorPrefNavBarTitleChanged)
    Q_PROPERTY(QString stringPrefNavBarTitle READ getStringPrefNavBarTitle WRITE setStringPrefNavBarTitle NOTIFY stringPrefNavBarTitleChanged)
    Q_PROPERTY(QString sourcePrefNavBarBack READ getSourcePrefNavBarBack WRITE setSourcePrefNavBarBack NOTIFY sourcePrefNavBarBackChanged)
    Q_PROPERTY(QString sourcePrefNavBarSave READ getSourcePrefNavBarSave WRITE setSourcePrefNavBarSave NOTIFY sourcePrefNavBarSaveChanged)
    Q_PROPERTY(QString sourcePrefNavBarCancel READ getSourcePrefNavBarCancel WRITE setSourcePrefNavBarCancel NOTIFY sourcePrefNavBarCancelChanged)
    Q_PROPERTY(QString sourcePrefNavBarRefresh READ getSourcePrefNavBarRefresh WRITE setSourcePrefNavBarRefresh NOTIFY sourcePrefNavBarRefreshChanged)
    Q_PROPERTY(QFont fontPrefNavBarTitle READ getFontPrefNavBarTitle WRITE setFontPrefNavBarTitle NOTIFY fontPrefNavBarTitleChanged)
    // Dialogs
    Q_PROPERTY(QColor colorDlgBkg READ getColorDlgBkg WRITE setColorDlgBkg NOTIFY colorDlgBkgChanged)
    Q_PROPERTY(QColor colorDlgText READ getColorDlgText WRITE setColorDlgText NOTIFY colorDlgTextChanged)
    Q_PROPERTY(QColor colorDlgBtn READ getColorDlgBtn WRITE setColorDlgBtn NOTIFY colorDlgBtnChanged)
    Q_PROPERTY(QFont fontDlg READ getFontDlg WRITE setFontDlg NOTIFY fontDlgChanged)
    Q_PROPERTY(int heightDlgBtn READ getHeightDlgBtn WRITE setHeightDlgBtn NOTIFY heightDlgBtnChanged)
    Q_PROPERTY(int sizeDlgTitle READ getSizeDlgTitle WRITE setSizeDlgTitle NOTIFY sizeDlgTitleChanged)
    Q_PROPERTY(int sizeDlgText READ getSizeDlgText WRITE setSizeDlgText NOTIFY sizeDlgTextChanged)
    // PIN lock
    Q_PROPERTY(QColor colorPinLockBtnNumBkg READ getColorPinLockBtnNumBkg WRITE setColorPinLockBtnNumBkg NOTIFY colorPinLockBtnNumBkgChanged)
    Q_PROPERTY(QColor colorPinLockBtnNumBorder READ getColorPinLockBtnNumBorder WRITE setColorPinLockBtnNumBorder NOTIFY colorPinLockBtnNumBorderChanged)
    Q_PROPERTY(QColor colorPinLockBtnNumText READ getColorPinLockBtnNumText WRITE setColorPinLockBtnNumText NOTIFY colorPinLockBtnNumTextChanged)
    Q_PROPERTY(QColor colorPinLockBtnOkBkg READ getColorPinLockBtnOkBkg WRITE setColorPinLockBtnOkBkg NOTIFY colorPinLockBtnOkBkgChanged)
    Q_PROPERTY(QColor colorPinLockBtnOkBorder READ getColorPinLockBtnOkBorder WRITE setColorPinLockBtnOkBorder NOTIFY colorPinLockBtnOkBorderChanged)
    Q_PROPERTY(QColor colorPinLockBtnOkText READ getColorPinLockBtnOkText WRITE setColorPinLockBtnOkText NOTIFY colorPinLockBtnOkTextChanged)
    Q_PROPERTY(QColor colorPinLockBtnCancelBkg READ getColorPinLockBtnCancelBkg WRITE setColorPinLockBtnCancelBkg NOTIFY colorPinLockBtnCancelBkgChanged)
    Q_PROPERTY(QColor colorPinLockBtnCancelBorder READ getColorPinLockBtnCancelBorder WRITE setColorPinLockBtnCancelBorder NOTIFY colorPinLockBtnCancelBorderChanged)
    Q_PROPERTY(QColor colorPinLockBtnCancelText READ getColorPinLockBtnCancelText WRITE setColorPinLockBtnCancelText NOTIFY colorPinLockBtnCancelTextChanged)
    Q_PROPERTY(QColor colorPinLockInputChar READ getColorPinLockInputChar WRITE setColorPinLockInputChar NOTIFY colorPinLockInputCharChanged)
    Q_PROPERTY(QColor colorPinLockTitle READ getColorPinLockTitle WRITE setColorPinLockTitle NOTIFY colorPinLockTitleChanged)
    Q_PROPERTY(QFont fontPinLockTitle READ getFontPinLockTitle WRITE setFontPinLockTitle NOTIFY fontPinLockTitleChanged)
    Q_PROPERTY(QFont fontPinLockBtnNum READ getFontPinLockBtnNum WRITE setFontPinLockBtnNum NOTIFY fontPinLockBtnNumChanged)
    Q_PROPERTY(QFont fontPinLockBtnOk READ getFontPinLockBtnOk WRITE setFontPinLockBtnOk NOTIFY fontPinLockBtnOkChanged)
    Q_PROPERTY(QFont fontPinLockBtnCancel READ getFontPinLockBtnCancel WRITE setFontPinLockBtnCancel NOTIFY fontPinLockBtnCancelChanged)
    // Selection models
    Q_PROPERTY(PrefModel *roomBkgs READ getRoomBkgsModel NOTIFY roomsBkgsChanged)
    Q_PROPERTY(PrefModel *roomBkgColors READ getRoomBkgColorsModel NOTIFY roomsBkgColorsChanged)
    Q_PROPERTY(PrefModel *customSliderBaosDptSel READ getCustomSliderBaosDptSel NOTIFY customSliderBaosDptSelChanged)
    Q_PROPERTY(PrefModel *supportedLangModel READ getSupportedLangModel NOTIFY supportedLangModelChanged)
    Q_PROPERTY(PrefModel *commandButtonBaosDptSel READ getCommandButtonBaosDptSel NOTIFY commandButtonBaosDptSelChanged)
    Q_PROPERTY(PrefModel *customSliderIconModel READ getCustomSliderIconModel NOTIFY customSliderIconModelChanged)
    Q_PROPERTY(PrefModel *commandButtonIconModel READ getCommandButtonIconModel NOTIFY commandButtonIconModelChanged)
    Q_PROPERTY(PrefModel *themeModel READ getThemeModel NOTIFY themeModelChanged)
    Q_PROPERTY(PrefModel *elementOffOnTypeIconModel READ getElementOffOnTypeIconModel NOTIFY elementOffOnTypeIconModelChanged)
    Q_PROPERTY(PrefModel *shutterTypeIconModel READ getShutterTypeIconModel NOTIFY shutterTypeIconModelChanged)
    Q_PROPERTY(PrefModel *thermostatOpmModel READ getThermostatOpmModel NOTIFY thermostatOpmModelChanged)
    Q_PROPERTY(PrefModel *thermoOpmModel READ getThermoOpmModel NOTIFY thermoOpmModelChanged)
public:
    // The orientationMode property and its writer use plain int rather than this type, so the
    // compiler does not stop other numbers from being stored. The main size readers are described
    // as testing for "not 0", so under that rule a value such as 2 would behave like portrait, not
    // like landscape.
    enum ORIENTATION_MODE_ENUM {
        ORIENTATION_LANDSCAPE = 0,
        ORIENTATION_PORTRAIT = 1
    };
    // Q_ENUM records the enumerators in the meta-object, which lets QML use them by name and lets
    // QMetaEnum turn a value into its key text. It has to come after the enum's declaration and
    // inside the class that holds Q_OBJECT.
    Q_ENUM(ORIENTATION_MODE_ENUM)

    enum BUTTON_TYPE {
        // One value covers the whole number group, so the digit itself has to be carried
        // separately. The three kinds match the three sets of PIN lock colours and fonts, but not
        // in the same order: here cancel is 1 and ok is 2, while the properties are declared as
        // number, ok, cancel. Pair them by name and not by position.
        BUTTON_TYPE_NUMBER = 0,
        BUTTON_TYPE_CANCEL = 1,
        BUTTON_TYPE_OK = 2
    };
    // No method in this class takes or returns the button type. It is registered on the theme so
    // that QML documents can share the names through a type they already use.
    Q_ENUM(BUTTON_TYPE)

    enum PIN_INPUT_MODE {
        // These enumerators are unscoped, so they live directly in Theme_t beside those of the
        // other enums. That is why each group carries its own prefix: two enums here could not
        // both declare a plain FIXEDLENGTH.
        PIN_INPUT_FIXEDLENGTH = 0,
        PIN_INPUT_ANYLENGTH = 1
    };
    Q_ENUM(PIN_INPUT_MODE)

    enum PIN_GUI_MODE {
        // The three values are alternatives and not flags. Admin is 2 because it is the third
        // choice, so combining values with a bitwise or would give misleading results: 1 | 2 is 3,
        // which names no mode.
        PIN_GUI_MODE_ELEMENT = 0,
        PIN_GUI_MODE_CLIENT = 1,
        PIN_GUI_MODE_ADMIN = 2
    };
    // Values reach C++ from QML as plain numbers, so renumbering an enumerator changes the meaning
    // of any number written out literally elsewhere. Using the registered names avoids that
    // dependency.
    Q_ENUM(PIN_GUI_MODE)

    enum LayoutModEnum {
        // Zero is also the initial value of m_layoutMode, so the fixed grid is the mode in force
        // until a design or a writer selects another one. Giving zero to a different mode would
        // silently change that starting state.
        LAYOUT_MODE_FIXED_GRID = 0,
        LAYOUT_MODE_RESPONSIVE_DESIGN = 1
    };
    Q_ENUM(LayoutModEnum)

    enum NavBarBtnEnum {
        // The values run from 0 to 5 without gaps, which makes them usable as indexes as long as
        // that stays true. Appending a new button after the last one keeps the existing numbers;
        // inserting it in the middle shifts every later button by one.
        NAVBAR_BTN_FAVORITES = 0,
        NAVBAR_BTN_HOME = 1,
        NAVBAR_BTN_SETTINGS = 2,
        NAVBAR_BTN_NOTIFICATIONS = 3,
        NAVBAR_BTN_PLUGINS = 4,
        NAVBAR_BTN_CONNECTIVITY_ICON = 5
    };
    Q_ENUM(NavBarBtnEnum)

    enum ThemeIndexEnum {
        // These ids are what setTheme and applyTheme receive as plain int. The brand's
        // getThemeNames table carries the same ids as decimal text, so the dark theme's row starts
        // with "1". The enum, the table and applyTheme have to agree whenever a theme is added.
        THEME_INDEX_LIGHT = 0,
        THEME_INDEX_DARK = 1
    };
    // An unscoped enum converts to int without a cast, so THEME_INDEX_DARK can be passed straight
    // to setTheme. The other direction needs an explicit cast, which is one effect of keeping the
    // properties and parameters as int.
    Q_ENUM(ThemeIndexEnum)

    enum PrefThemeIndexEnum {
        // The preference design has its own numbering, separate from the runtime themes. The dark
        // theme's id 1 therefore has no counterpart here, and passing a runtime theme id to
        // setPrefTheme would mix the two sets although both parameters are int and compile alike.
        PREF_THEME_INDEX_DEFAULT = 0
    };
    Q_ENUM(PrefThemeIndexEnum)

    enum StatusBarTextColorLevelEnum {
        // These are the values intended for the int parameter of setStatusBarTextColorLevel. They
        // pick one of two contexts and do not describe a brightness, despite the word "level" in
        // the name.
        THEME_STATUSBAR_COLOR_LEVEL_RUNTIME = 0,
        THEME_STATUSBAR_COLOR_LEVEL_PREF = 1
    };
    Q_ENUM(StatusBarTextColorLevelEnum)

    explicit Theme_t(QObject *parent = nullptr);
    // The destructor is virtual through QObject, so deleting a brand object through a Theme_t or
    // QObject pointer also destroys the brand part. By the time this body runs, the brand part is
    // already gone. Pure virtual operations must therefore not be called from here, nor from the
    // constructor, where the brand part does not exist yet.
    ~Theme_t() override;

    // Brand operations, in this order.
    virtual void applyTheme(int theme_id) = 0;
    // The counterpart of applyTheme for the preferences design, with ids from PrefThemeIndexEnum.
    // As it is not invokable and not a slot, QML cannot reach it directly and goes through
    // setPrefTheme instead.
    virtual void applyPrefTheme(int pref_theme_id) = 0;
    // Marking the pure virtual as Q_INVOKABLE registers it on Theme_t itself. A call from QML is
    // dispatched to the brand's override, and the override does not need to repeat the macro.
    Q_INVOKABLE virtual int getElementOffOnTypeDefault() const = 0;
    // Returns a control type in the same numbering as the keys of getShutterTypeIcons, not a row
    // number. A default that is absent from that map would find no icon there, because a constant
    // QMap lookup of an unknown key gives an empty list.
    Q_INVOKABLE virtual int getShutterTypeDefault() const = 0;
    // The default is returned as text, so it does not depend on the position of a row. Reordering
    // the brand's picture table leaves it unchanged, whereas renaming a picture file means this
    // value has to be checked as well.
    Q_INVOKABLE virtual QString getRoomDefaultPic() const = 0;
    // Returns an operating-mode type, the same kind of number that getThermostatOpmTypes lists. A
    // brand that drops a mode from that list should make sure that its default is still one of the
    // remaining types.
    Q_INVOKABLE virtual int getThermostatOpmDefault() const = 0;
    // The names with "Thermostat" and "Thermo" belong to two separate families, each with its own
    // default, model and change signal. They differ by a few letters and share their types, so a
    // mix-up compiles without complaint.
    Q_INVOKABLE virtual int getThermoOpmDefault() const = 0;
    // Rows [subtype, text for 0, text for 1]; the first is the no-action row.
    virtual QList<QStringList> getCommandButtonBaosDpt1Actions() const = 0;
    // Open to C++ callers but not to QML, as it is neither invokable nor behind a property. The
    // room type is a plain int, so an override has to decide what text to give for an id it does
    // not know.
    virtual QString getTerminalRoomTypeText(int room_type_id) const = 0;
    // Rows [icon base name, title].
    virtual QList<QStringList> getCustomSliderIconTable() const = 0;
    // Uses the same two-column row as the slider table, so one filling routine can serve both. The
    // columns are positional: a row with a single string would be read past its end when the title
    // is fetched. A list also keeps the brand's order and any duplicate rows.
    virtual QList<QStringList> getCommandButtonIconTable() const = 0;
    // Control type -> [icon base name, title].
    virtual QMap<int, QStringList> getElementOffOnTypeIcons() const = 0;
    // A QMap iterates in ascending key order, so rows built from it follow the type number and not
    // the order in which the brand added them. Types inserted as 5, 1, 3 come out as 1, 3, 5.
    // Inserting the same type twice keeps just the later icon and title.
    virtual QMap<int, QStringList> getShutterTypeIcons() const = 0;
    // A plain list of types without texts, unlike the icon tables. The wording comes from
    // localizedOpmType, so a brand chooses which modes are offered and in which order, but does
    // not supply their titles here.
    virtual QList<int> getThermostatOpmTypes() const = 0;
    // The class declares no field or property for this level, so nothing here can report what was
    // last set. A brand that needs to restore it, for instance after a theme change, has to
    // remember it itself.
    Q_INVOKABLE virtual void setStatusBarTextColorLevel(int level) = 0;
    // Pure virtual, so a brand cannot be instantiated until it supplies a text here, even if its
    // wording is generic. The method is const and is meant to build a message from the suffix, not
    // to record the failed import.
    Q_INVOKABLE virtual QString getUnsupportedImportFileTypeHint(const QString &suffix) const = 0;
    // Rows [picture file name, title].
    virtual QList<QStringList> getRoomBkgPictures() const = 0;
    // Rows [background colour, title colour, title].
    virtual QList<QStringList> getRoomBkgColors() const = 0;
    // Rows [title, DPT tag, subtype].
    virtual QList<QStringList> getCustomSliderBaosDpts() const = 0;
    // Same three columns as the slider's data point table. The subtype in the last column is also
    // the first column of the getCommandButtonBaosDpt1Actions rows, and it is what
    // getCommandButtonBaosDpt1LocalizedAction takes as its argument. Changing the spelling of a
    // subtype in one table therefore has to be repeated in the other.
    virtual QList<QStringList> getCommandButtonBaosDpts() const = 0;
    // Rows [language key, display name].
    virtual QList<QStringList> getSupportedLanguages() const = 0;
    // Rows [theme id as decimal text, display name].
    virtual QList<QStringList> getThemeNames() const = 0;
    // Virtual but not pure, so a brand may leave the base behaviour as it is. It differs from
    // setDisclaimerUpdateUrl in its argument: this one takes a language, while the writer takes
    // the finished address text.
    virtual void updateDisclaimerUpdateUrl(const QString &lang);
    // The reader of a property that has no field and no writer, so the text is produced when it is
    // asked for. QML still caches the result of a binding, so a change in the wording becomes
    // visible once disclaimerUpdateMessageChanged is emitted.
    virtual QString getDisclaimerUpdateMessage() const;
    // Like the update message, this is computed by a virtual reader and not stored. An override
    // must return the text for the current state on each call, since there is no member in which a
    // previously prepared text could be kept up to date.
    virtual QString getDisclaimerExportMessage() const;

    // Invokable operations.
    Q_INVOKABLE void updateLanguage(const QString &lang);
    // The way for QML and C++ to switch the whole design, with applyTheme as the brand's part of
    // it. Because the brand stores into fields without signals, the closing announcement is what
    // makes bindings pick up the new values. Calling applyTheme alone would leave QML drawing with
    // the old ones.
    Q_INVOKABLE void setTheme(int theme_id);
    // Despite the parameter name, the id belongs to the preferences design and is passed on in the
    // numbering of applyPrefTheme. The runtime theme has its own entry point, so selecting one
    // design does not by itself state anything about the other.
    Q_INVOKABLE void setPrefTheme(int theme_id);
    // Icon base name of an element ("_ico_circle" where no table gives one).
    Q_INVOKABLE QString getIconNameForElement(const database::persistent::objects::ps_object_element_t *element) const;
    // Also serves as the reader of the property of the same purpose. When QML calls an invokable
    // that returns a QObject, the engine may take ownership of an object that has no parent and
    // collect it later. Models returned this way therefore need a parent or explicitly set C++
    // ownership, because the theme keeps using the same pointer.
    Q_INVOKABLE PrefModel *getCustomSliderIconModel() const;
    // Hands out the stored pointer type and not a copy of the rows. A caller that edits the model
    // changes it for every other view bound to elementOffOnTypeIconModel.
    Q_INVOKABLE PrefModel *getElementOffOnTypeIconModel() const;
    // Its rows stem from getShutterTypeIcons, which is keyed by control type. A view that needs
    // the type of a selected row should take it from the entry and not assume that it equals the
    // row index, because the types need not start at 0 or be contiguous.
    Q_INVOKABLE PrefModel *getShutterTypeIconModel() const;
    Q_INVOKABLE PrefModel *getCommandButtonIconModel() const;
    // Callers in C++ should be prepared for a null pointer if they ask before the models have been
    // created, since the field behind this reader is declared as null.
    Q_INVOKABLE PrefModel *getSupportedLangModel() const;
    Q_INVOKABLE PrefModel *getThermostatOpmModel() const;
    // Paired with getThermoOpmDefault, just as the thermostat model is paired with
    // getThermostatOpmDefault. Combining the model of one family with the default of the other may
    // preselect a type that the list does not contain.
    Q_INVOKABLE PrefModel *getThermoOpmModel() const;
    // Returns a list by value, so the caller owns a snapshot that does not follow later changes. A
    // QML binding that calls this method has no change signal to listen to; it is evaluated again
    // only when some property it also reads changes.
    Q_INVOKABLE QStringList getCustomSliderIcons() const;
    // Gives plain strings where getCommandButtonIconModel gives a model. The list form suits code
    // that needs the names alone, while a view that has to refresh on a brand or language change
    // should use the model property.
    Q_INVOKABLE QStringList getCommandButtonIcons() const;
    // The DPT1 action model, refilled for a subtype: no action, 0, 1.
    Q_INVOKABLE PrefModel *getCommandButtonBaosDpt1LocalizedAction(const QString &subtype);
    // The key is the first column of the brand's getSupportedLanguages rows and the result belongs
    // to the second. A language added to that table is therefore covered here without a further
    // list to maintain.
    Q_INVOKABLE QString getLocalizedLanguageName(const QString &key) const;
    // Takes the id as a number, whereas the table behind it stores ids as decimal text. The two
    // forms have to be brought together for a match: id 1 belongs to the row whose first column is
    // "1".
    Q_INVOKABLE QString getLocalizedThemeName(int theme_id) const;
    // Bridges two representations: the background arrives as text, as in the first column of
    // getRoomBkgColors, and the title colour leaves as a QColor. Text can spell one colour in
    // several ways; "#fff" and "#ffffff" are the same colour but different strings. Callers do
    // best to pass the spelling used in the table.
    Q_INVOKABLE QColor getRenderingColoredBkgTitleColor(const QString &bkg_color) const;
    // The one public operation that takes a user together with that user's permission; neither
    // cur_user nor cur_perm has a writer of its own. Passing both in one call keeps them from
    // being set for different users. Code that must react after the switch has settled can use
    // cur_permChangedDelayed instead of the immediate signals.
    Q_INVOKABLE void setCurrentUserPermission(const QString &user_key, int user_permission);
    // Invokable but not a property, so a QML binding on it is not refreshed by any signal of this
    // class. It is best suited to values that are read once or combined with a property that does
    // change.
    Q_INVOKABLE QString getInternalIconsDir() const;
    // The stored main size, swapped while the orientation preference is not 0.
    Q_INVOKABLE int getMainWidth() const;
    // With a stored size of 1280 by 800, orientation preference 0 gives a width of 1280 and a
    // height of 800. With any other preference the width is 800 and this method returns 1280.
    // Width and height must be read under the same preference, or both could yield the same stored
    // side.
    Q_INVOKABLE int getMainHeight() const;

    // Icon base names of the scenario-step kinds.
    QString getIconNameForRule() const;
    // Takes no element, because a scenario step of this kind has a fixed icon. It is open to C++
    // callers only; QML obtains icons for elements through getIconNameForElement.
    QString getIconNameForScenario() const;
    // Returns a base name and not a path, like its two neighbours. The caller still has to combine
    // it with the directory and prefix to obtain something loadable.
    QString getIconNameForNotification() const;

    // Stores the prefix and recomputes iconPath and iconPathWithPrefix,
    // without signals (not the writer of iconPrefix).
    void setIconPrefix(int prefix);

    // Model builders: rebuild one selection model from the brand's table.
    void updateSupportedLangModel();
    // Relies on the brand's getRoomBkgPictures, so it can run only once the brand object is fully
    // constructed. The same holds for the other builders that read a pure virtual table. It is
    // public, which allows a single list to be refreshed without rebuilding the rest.
    void updateRoomBkgsModel();
    // The source rows have three columns in the order background, title colour, title. The first
    // two are both colour texts, so swapping them in a brand table raises no error and shows up
    // merely as wrong colours.
    void updateRoomBkgColorsModel();
    // Draws on getCustomSliderBaosDpts, whose rows hold title, tag and subtype. It must run again
    // after a language change if the titles are translated, because the texts are copied into the
    // model when it is built.
    void updateCustomSliderBaosDptSelModel();
    // The icon list and the data point list of the slider are separate models with separate
    // builders. Refreshing one does not refresh the other, so a change that touches both needs
    // both calls.
    void updateCustomSliderIconModel();
    // Rebuilds the model that getCommandButtonIconModel returns. Views can hold on to a selected
    // row while this happens, so a selection should be stored by icon name and not by row number,
    // which a changed table may shift.
    void updateCommandButtonIconModel();
    // Covers the choice of data point type for command buttons. The model with the actions for one
    // chosen subtype is a different object, filled on request by
    // getCommandButtonBaosDpt1LocalizedAction.
    void updateCommandButtonBaosDptSelModel();
    // The source is a map from control type to icon and title, so the type has to be carried into
    // the entry along with the two strings. The resulting order is that of the type numbers.
    void updateElementOffOnTypeIconModel();
    void updateShutterTypeIconModel();
    // Needs two sources: the brand's list of types and the localized titles. A language change
    // therefore affects this model even though the list of types stays the same.
    void updateThermostatOpmModel();
    // The brand interface has a default for this family but no list of types of its own, in
    // contrast to the thermostat family. Check this builder as well as the brand class when the
    // offered modes are to change.
    void updateThermoOpmModel();
    // Uses getThemeNames, so the choices shown follow the brand's table and not ThemeIndexEnum. A
    // theme without a row in that table cannot be picked from the list even if applyTheme supports
    // it.
    void updateThemeModel();

    // Emits the change signal of every property with its current value,
    // except the names in `exclude` (exact, case-sensitive).
    void notifyAllPropertiesChanged(const QStringList &exclude);

    // Readers.
    Palette *getPalette() const;
    // This and the readers below are const and return by value. Their names have to match the READ
    // entries of the property declarations letter for letter, because moc works with the text it
    // finds there.
    int getThemeId() const;
    int getIconPrefix() const;
    int getPageColumns() const;
    // A plain number in the theme's own units. The class exposes it for QML to compare against;
    // changing it does not by itself change orientationMode, which is a separate property.
    int getSwitchOrientationThreshold() const;
    int getOrientationMode() const;
    int getLayoutMode() const;
    int getPortraitMinWidth() const;
    int getOffsetMainTop() const;
    int getOffsetMainBottom() const;
    int getSpacingListView() const;
    int getSpacingLayoutH() const;
    int getSpacingLayoutV() const;
    int getMarginLayout() const;
    int getFontPixelSizeGeneral() const;
    int getFontPixelSizeDialog() const;
    QString getIconPath() const;
    // Separate from getIconPath, so both forms can be bound at once. Since setIconPrefix
    // recomputes the pair without signals, a C++ caller may read a new path here before QML has
    // been told about it.
    QString getIconPathWithPrefix() const;
    double getBtnSize() const;
    double getPageLeftRightMargins() const;
    double getPageTopBottomMargins() const;
    // Returns a QFont by value, so changing the returned object in C++ leaves the theme as it was.
    // To alter the size, modify the copy and pass it to setFontRegular. In QML an assignment to a
    // sub-property such as the pixel size is written back through that writer.
    QFont getFontRegular() const;
    QFont getFontRegularBig() const;
    // The property is read-only: QML can list the fonts but cannot assign them, and the class
    // offers no public writer. The content has to come from this class or from a brand through the
    // protected field.
    QStringList getNativeFonts() const;
    QColor getColorMainBkg() const;
    QColor getColorLoadingScreenCircle() const;
    QColor getColorLoadingScreenDots() const;
    QColor getColorChkBtnText() const;
    QColor getColorDragAndDropBorder() const;
    QString getCur_user() const;
    // The permission is an int used as a set of bits, so test it with a bitwise and, not with
    // equality. For example, 5 has bits 0 and 2 set; a comparison with 4 fails although bit 2 is
    // present.
    int getCur_perm() const;
    QString getMainHeaderTitle() const;
    QString getStrokeStyleMainHeader() const;
    QString getFillStyleMainHeader() const;
    QColor getColorHeaderText() const;
    QColor getColorMainHeaderIcon() const;
    QColor getColorMainHeaderLogo() const;
    QColor getColorNavBarBtnBkg() const;
    QColor getColorNavBarBtnBorder() const;
    QColor getColorNavBarBtnBkgPressed() const;
    QColor getColorNavBarBtnBorderPressed() const;
    QColor getColorNavBarBtnIcon() const;
    QColor getColorNavBarBtnIconPressed() const;
    QColor getColorNavBarBtnPrefIcon() const;
    QColor getColorNavBarBtnPrefBkg() const;
    QColor getColorNavBarBtnPrefBorder() const;
    QColor getColorNavBarBtnPrefBkgPressed() const;
    QColor getColorNavBarBtnPrefBorderPressed() const;
    double getOpacityMainHeaderIcon() const;
    double getOpacityMainHeaderLogo() const;
    double getOpacityNavBarBtnIcon() const;
    int getSizeNavBarBtnBorder() const;
    // The flag is phrased negatively: false, which is also its initial value, leaves the
    // navigation buttons enabled. A binding to an enabled property therefore has to negate it.
    bool getDisableNavBarButtons() const;
    QColor getColorListEntryBkg() const;
    QColor getColorListEntryBorder() const;
    QColor getColorListEntryText() const;
    QColor getColorListEntryIcon() const;
    QColor getColorListEntryLabel() const;
    QColor getColorListEntryHighlightedBkg() const;
    QColor getColorListEntryHighlightedText() const;
    QColor getColorListBtnDelBkg() const;
    QColor getColorListBtnDelBorder() const;
    QColor getColorListBtnDelSymbol() const;
    QColor getColorToolBtnAddBkg() const;
    QColor getColorToolBtnAddBorder() const;
    QColor getColorToolBtnAddSymbol() const;
    QColor getColorAddBtnBkg() const;
    QColor getColorAddBtnBorder() const;
    QColor getColorAddBtnIcon() const;
    int getSizeListEntryBorder() const;
    int getSizeListBtnDelBorder() const;
    int getSizeToolBtnAddBorder() const;
    int getSizeAddBtnBorder() const;
    QColor getColorRenderingTitle() const;
    QColor getColorRenderingTitleUnderline() const;
    QColor getColorRenderingBkg() const;
    QColor getColorRenderingGenericValueText() const;
    QColor getColorRenderingSelectionRect() const;
    QColor getColorRenderingLockedBkg() const;
    QColor getColorRenderingLockedIcon() const;
    QColor getColorRenderingIcon() const;
    QColor getColorRenderingIconOff() const;
    QColor getColorRenderingIconOn() const;
    QColor getColorRenderingIconButtonBkg() const;
    QColor getColorRenderingDetailHeaderIcon() const;
    QColor getColorPluginPresSimIconRec() const;
    QColor getColorPluginPresSimIconPlay() const;
    int getRenderingMaxHeight() const;
    int getRenderingMinHeight() const;
    int getRenderingPrefHeight() const;
    int getRenderingMaxWidth() const;
    int getRenderingMinWidth() const;
    int getSelectorRectHeight() const;
    double getRenderingMargins() const;
    // The lower-case "c" after "Rendering" is part of the interface. The property, the writer, the
    // signal and the field use the same spelling, and correcting it in one place alone would break
    // the moc declaration or the QML documents that use the name.
    double getRenderingcontentHeightFactor() const;
    double getRenderingDetailcontentHeightFactor() const;
    double getMarginsRoomImage() const;
    bool getFontBoldIconStatusLabel() const;
    QColor getColorRtSimpleSwitchChecked() const;
    QColor getColorRtSimpleSwitchUnchecked() const;
    QColor getColorRtSimpleSwitchCheckedBorder() const;
    QColor getColorRtSimpleSwitchUncheckedBorder() const;
    QColor getColorRtSimpleSwitchIndicator() const;
    QColor getColorRtSimpleSwitchIndicatorBorder() const;
    QColor getColorControlSwitchBtnBorder() const;
    QColor getColorControlSwitchBtnBkg() const;
    QColor getColorSliderGenericLabel() const;
    QColor getColorSliderBkg() const;
    QColor getColorSliderBtn() const;
    QColor getColorSliderTick() const;
    int getSizeRtSimpleSwitchBorder() const;
    int getSizeRtSimpleSwitchIndicatorBorder() const;
    // Returns text although the name speaks of a colour, unlike most colour readers here. C++ code
    // that needs components has to construct a QColor from it first.
    QString getColorRgbSliderColorBottom() const;
    double getColorRgbSliderColorAlpha() const;
    // The order of the strings carries the meaning, as they describe the steps of one gradient.
    // The list is returned by value, so sorting or extending it does not affect the theme.
    QStringList getGradientThermostatHotCold() const;
    QColor getColorContextMenuBtnBkg() const;
    QColor getColorContextMenuBtnIcon() const;
    QColor getColorContextMenuBtnBorder() const;
    QColor getColorContextMenuBtnBkgPressed() const;
    QColor getColorContextMenuBtnBorderPressed() const;
    QColor getColorContextMenuBtnIconPressed() const;
    QColor getColorContextMenuBkg() const;
    QColor getColorContextMenuBorder() const;
    int getSizeContextMenuBtnBorder() const;
    int getSizeContextMenuBorder() const;
    QColor getColorNotificationCentralBkg() const;
    QColor getColorNotificationCentralBorder() const;
    QColor getColorNotificationCentralIcon() const;
    QColor getColorNotificationCentralIconUnread() const;
    QColor getColorNotificationCentralText() const;
    QColor getColorNotificationCentralIconBackgroundUnread() const;
    QColor getColorNotificationCentralIconBorderUnread() const;
    QColor getColorNotificationCentralTextUnread() const;
    QColor getColorNotificationCentralFilterBtnText() const;
    QColor getColorNotificationCentralFilterBtnBkg() const;
    QColor getColorNotificationCentralFilterBtnIcon() const;
    QColor getColorNotificationCentralFilterBtnBorder() const;
    QColor getColorNotificationCentralFilterBtnTextChecked() const;
    QColor getColorNotificationCentralFilterBtnBkgChecked() const;
    QColor getColorNotificationCentralFilterBtnIconChecked() const;
    QColor getColorNotificationCentralFilterBtnBorderChecked() const;
    int getSizeNotificationCentralFilterBtnBorder() const;
    int getSizeNotificationCentralFilterBtnBorderChecked() const;
    // An on/off setting kept apart from the address and the message, so a brand can prepare both
    // texts and still leave the disclaimer disabled. An empty message is thus not needed to switch
    // it off.
    bool getDisclaimerUpdateEnable() const;
    QString getDisclaimerUpdateUrl() const;
    int getPrefWindowMinWidth() const;
    int getWidthPrefMenuBorder() const;
    int getSizePrefTableCellTitle() const;
    int getSizePrefTableCellSubtitle() const;
    int getHeightPrefTableCell() const;
    int getWidthPrefTableCellBorder() const;
    int getHeightPrefTablePlaceholder() const;
    int getWidthPrefTableCellDeleteBorder() const;
    int getWidthPrefTableCellEditBorder() const;
    int getWidthPrefDelimiter() const;
    int getHeightPrefTableSector() const;
    int getSizePrefTableSectorTitle() const;
    int getSizePrefInputfieldText() const;
    int getHeightPrefToolBtn() const;
    bool getPrefFullScreen() const;
    bool getPrefFollowMe() const;
    QColor getColorPrefMainBkg() const;
    QColor getColorPrefMenuBorder() const;
    QColor getColorPrefTableCellBkg() const;
    QColor getColorPrefTableCellBorder() const;
    QColor getColorPrefTableCellTitle() const;
    QColor getColorPrefTableCellDeleteBkg() const;
    QColor getColorPrefTableCellDeleteBorder() const;
    QColor getColorPrefTableCellDeleteText() const;
    QColor getColorPrefTableCellEditBkg() const;
    QColor getColorPrefTableCellEditBorder() const;
    QColor getColorPrefTableCellEditText() const;
    QColor getColorPrefDelimiter() const;
    QColor getColorPrefSwitchBorder() const;
    QColor getColorPrefSwitchGrooveFillOn() const;
    QColor getColorPrefSwitchGrooveFillOff() const;
    QColor getColorPrefSwitchGrooveBorder() const;
    QColor getColorPrefSwitchHandle() const;
    QColor getColorPrefTableSectorTitle() const;
    QColor getColorPrefTableSectorBkg() const;
    QColor getColorPrefInputfieldTitle() const;
    QColor getColorPrefToolBtnAdd() const;
    QColor getColorPrefToolBtnAddIcon() const;
    QColor getColorPrefToolBtnAddBorder() const;
    QColor getColorPrefUserPermTagBkgGranted() const;
    QColor getColorPrefUserPermTagBkgDenied() const;
    QColor getColorPrefUserPermTagLabel() const;
    QFont getFontPrefTableCellTitle() const;
    QFont getFontPrefTableCellSubtitle() const;
    QFont getFontPrefTableSectorTitle() const;
    QString getSourcePrefTableCellNext() const;
    QString getSourcePrefTableCellCheck() const;
    QString getSourcePrefTableCellHighlightedNext() const;
    QString getSourcePrefTableCellHighlightedCheck() const;
    QString getSourcePrefSearchBoxIcon() const;
    int getHeightPrefNavBar() const;
    int getWidthPrefNavBarDelimiter() const;
    QColor getColorPrefNavBarDelimiter() const;
    QColor getColorPrefNavBarBkg() const;
    QColor getColorPrefNavBarTitle() const;
    QString getStringPrefNavBarTitle() const;
    QString getSourcePrefNavBarBack() const;
    QString getSourcePrefNavBarSave() const;
    QString getSourcePrefNavBarCancel() const;
    QString getSourcePrefNavBarRefresh() const;
    QFont getFontPrefNavBarTitle() const;
    QColor getColorDlgBkg() const;
    QColor getColorDlgText() const;
    QColor getColorDlgBtn() const;
    QFont getFontDlg() const;
    int getHeightDlgBtn() const;
    int getSizeDlgTitle() const;
    int getSizeDlgText() const;
    QColor getColorPinLockBtnNumBkg() const;
    QColor getColorPinLockBtnNumBorder() const;
    QColor getColorPinLockBtnNumText() const;
    QColor getColorPinLockBtnOkBkg() const;
    QColor getColorPinLockBtnOkBorder() const;
    QColor getColorPinLockBtnOkText() const;
    QColor getColorPinLockBtnCancelBkg() const;
    QColor getColorPinLockBtnCancelBorder() const;
    QColor getColorPinLockBtnCancelText() const;
    QColor getColorPinLockInputChar() const;
    QColor getColorPinLockTitle() const;
    QFont getFontPinLockTitle() const;
    QFont getFontPinLockBtnNum() const;
    QFont getFontPinLockBtnOk() const;
    QFont getFontPinLockBtnCancel() const;
    // This reader and the four below it are not invokable, so QML reaches them through their
    // properties: roomBkgs, roomBkgColors and so on. That path also leaves ownership of the model
    // with C++, unlike an invokable call.
    PrefModel *getRoomBkgsModel() const;
    PrefModel *getRoomBkgColorsModel() const;
    PrefModel *getCustomSliderBaosDptSel() const;
    PrefModel *getCommandButtonBaosDptSel() const;
    PrefModel *getThemeModel() const;
    // Writers.
    void setPalette(Palette *value);
    // Records the id and is what a QML assignment to themeId calls. By the rule for writers it
    // compares, stores and announces; it is setTheme that involves the brand's design. Assigning
    // themeId is therefore not a substitute for calling setTheme.
    void setThemeId(int value);
    // The writer of the iconPrefix property, named differently because setIconPrefix already
    // exists with another job. This one follows the compare-and-emit rule, while setIconPrefix
    // recomputes the two paths and stays silent. Choosing between them decides whether the paths
    // or the QML bindings follow.
    void writeIconPrefix(int value);
    void setPageColumns(int value);
    void setSwitchOrientationThreshold(int value);
    // Takes any int. A change here also affects how the main width and height are meant to be
    // read, and those two have signals of their own, so listeners for the size depend on these
    // being emitted as well.
    void setOrientationMode(int value);
    void setLayoutMode(int value);
    void setPortraitMinWidth(int value);
    void setOffsetMainTop(int value);
    void setOffsetMainBottom(int value);
    void setSpacingListView(int value);
    void setSpacingLayoutH(int value);
    void setSpacingLayoutV(int value);
    void setMarginLayout(int value);
    void setFontPixelSizeGeneral(int value);
    void setFontPixelSizeDialog(int value);
    // A path written here lasts only until the next setIconPrefix, which recomputes it together
    // with iconPathWithPrefix. Writing this property also does not derive the prefixed variant;
    // that one has its own writer.
    void setIconPath(const QString &value);
    void setIconPathWithPrefix(const QString &value);
    // The comparison in front of the emit has one special case for doubles: NaN is unequal even to
    // itself, so storing NaN twice announces a change twice. A binding that feeds NaN back into
    // such a property could therefore keep triggering itself.
    void setBtnSize(double value);
    void setPageLeftRightMargins(double value);
    void setPageTopBottomMargins(double value);
    // Fonts are compared as a whole, so a difference in any attribute, such as weight or size,
    // counts as a change and announces the complete font. There is no separate signal for the size
    // within it.
    void setFontRegular(const QFont &value);
    void setFontRegularBig(const QFont &value);
    // Accepts a QColor, and QML converts colour names and "#rrggbb" texts to that type before the
    // call. Writing the colour that is already stored has no effect and emits nothing, which keeps
    // two-way bindings from looping.
    void setColorMainBkg(const QColor &value);
    void setColorLoadingScreenCircle(const QColor &value);
    void setColorLoadingScreenDots(const QColor &value);
    void setColorChkBtnText(const QColor &value);
    void setColorDragAndDropBorder(const QColor &value);
    void setMainHeaderTitle(const QString &value);
    void setStrokeStyleMainHeader(const QString &value);
    void setFillStyleMainHeader(const QString &value);
    void setColorHeaderText(const QColor &value);
    void setColorMainHeaderIcon(const QColor &value);
    void setColorMainHeaderLogo(const QColor &value);
    void setColorNavBarBtnBkg(const QColor &value);
    void setColorNavBarBtnBorder(const QColor &value);
    void setColorNavBarBtnBkgPressed(const QColor &value);
    void setColorNavBarBtnBorderPressed(const QColor &value);
    void setColorNavBarBtnIcon(const QColor &value);
    void setColorNavBarBtnIconPressed(const QColor &value);
    void setColorNavBarBtnPrefIcon(const QColor &value);
    void setColorNavBarBtnPrefBkg(const QColor &value);
    void setColorNavBarBtnPrefBorder(const QColor &value);
    void setColorNavBarBtnPrefBkgPressed(const QColor &value);
    void setColorNavBarBtnPrefBorderPressed(const QColor &value);
    void setOpacityMainHeaderIcon(double value);
    void setOpacityMainHeaderLogo(double value);
    void setOpacityNavBarBtnIcon(double value);
    void setSizeNavBarBtnBorder(int value);
    // Passing true switches the buttons off. Callers that hold an "enabled" flag must invert it
    // before the call.
    void setDisableNavBarButtons(bool value);
    void setColorListEntryBkg(const QColor &value);
    void setColorListEntryBorder(const QColor &value);
    void setColorListEntryText(const QColor &value);
    void setColorListEntryIcon(const QColor &value);
    void setColorListEntryLabel(const QColor &value);
    void setColorListEntryHighlightedBkg(const QColor &value);
    void setColorListEntryHighlightedText(const QColor &value);
    void setColorListBtnDelBkg(const QColor &value);
    void setColorListBtnDelBorder(const QColor &value);
    void setColorListBtnDelSymbol(const QColor &value);
    void setColorToolBtnAddBkg(const QColor &value);
    void setColorToolBtnAddBorder(const QColor &value);
    void setColorToolBtnAddSymbol(const QColor &value);
    void setColorAddBtnBkg(const QColor &value);
    void setColorAddBtnBorder(const QColor &value);
    void setColorAddBtnIcon(const QColor &value);
    void setSizeListEntryBorder(int value);
    void setSizeListBtnDelBorder(int value);
    void setSizeToolBtnAddBorder(int value);
    void setSizeAddBtnBorder(int value);
    void setColorRenderingTitle(const QColor &value);
    void setColorRenderingTitleUnderline(const QColor &value);
    void setColorRenderingBkg(const QColor &value);
    void setColorRenderingGenericValueText(const QColor &value);
    void setColorRenderingSelectionRect(const QColor &value);
    void setColorRenderingLockedBkg(const QColor &value);
    void setColorRenderingLockedIcon(const QColor &value);
    void setColorRenderingIcon(const QColor &value);
    void setColorRenderingIconOff(const QColor &value);
    void setColorRenderingIconOn(const QColor &value);
    void setColorRenderingIconButtonBkg(const QColor &value);
    void setColorRenderingDetailHeaderIcon(const QColor &value);
    void setColorPluginPresSimIconRec(const QColor &value);
    void setColorPluginPresSimIconPlay(const QColor &value);
    // The size limits are written one at a time, and each change is announced at once. When moving
    // a range from 40..80 to 100..160, setting the minimum first exposes 100 against a maximum of
    // 80 to any directly connected binding. Raising the maximum first avoids that state; when
    // shrinking the range, lower the minimum first.
    void setRenderingMaxHeight(int value);
    void setRenderingMinHeight(int value);
    void setRenderingPrefHeight(int value);
    void setRenderingMaxWidth(int value);
    void setRenderingMinWidth(int value);
    void setSelectorRectHeight(int value);
    void setRenderingMargins(double value);
    // A factor and not a size in pixels. It is kept separate from the factor for the detail view,
    // so tuning one view leaves the other unchanged.
    void setRenderingcontentHeightFactor(double value);
    void setRenderingDetailcontentHeightFactor(double value);
    void setMarginsRoomImage(double value);
    void setFontBoldIconStatusLabel(bool value);
    void setColorRtSimpleSwitchChecked(const QColor &value);
    void setColorRtSimpleSwitchUnchecked(const QColor &value);
    void setColorRtSimpleSwitchCheckedBorder(const QColor &value);
    void setColorRtSimpleSwitchUncheckedBorder(const QColor &value);
    void setColorRtSimpleSwitchIndicator(const QColor &value);
    void setColorRtSimpleSwitchIndicatorBorder(const QColor &value);
    void setColorControlSwitchBtnBorder(const QColor &value);
    void setColorControlSwitchBtnBkg(const QColor &value);
    void setColorSliderGenericLabel(const QColor &value);
    void setColorSliderBkg(const QColor &value);
    void setColorSliderBtn(const QColor &value);
    void setColorSliderTick(const QColor &value);
    void setSizeRtSimpleSwitchBorder(int value);
    void setSizeRtSimpleSwitchIndicatorBorder(int value);
    // Compared as text, so a different spelling counts as a change: going from "#FFF" to "#ffffff"
    // emits the signal although the colour is the same. The QColor writers do not see such
    // differences, because both spellings become one value before they are compared.
    void setColorRgbSliderColorBottom(const QString &value);
    // The opacity is held apart from the slider's colour text. Users of the pair have to combine
    // them, and a change of one is announced without the other.
    void setColorRgbSliderColorAlpha(double value);
    // Two string lists are equal when they have the same length and the same strings in the same
    // order. Reversing the steps is therefore a change and is announced, and a QML document
    // receives the whole new list.
    void setGradientThermostatHotCold(const QStringList &value);
    void setColorContextMenuBtnBkg(const QColor &value);
    void setColorContextMenuBtnIcon(const QColor &value);
    void setColorContextMenuBtnBorder(const QColor &value);
    void setColorContextMenuBtnBkgPressed(const QColor &value);
    void setColorContextMenuBtnBorderPressed(const QColor &value);
    void setColorContextMenuBtnIconPressed(const QColor &value);
    void setColorContextMenuBkg(const QColor &value);
    void setColorContextMenuBorder(const QColor &value);
    void setSizeContextMenuBtnBorder(int value);
    void setSizeContextMenuBorder(int value);
    void setColorNotificationCentralBkg(const QColor &value);
    void setColorNotificationCentralBorder(const QColor &value);
    void setColorNotificationCentralIcon(const QColor &value);
    void setColorNotificationCentralIconUnread(const QColor &value);
    void setColorNotificationCentralText(const QColor &value);
    void setColorNotificationCentralIconBackgroundUnread(const QColor &value);
    void setColorNotificationCentralIconBorderUnread(const QColor &value);
    void setColorNotificationCentralTextUnread(const QColor &value);
    void setColorNotificationCentralFilterBtnText(const QColor &value);
    void setColorNotificationCentralFilterBtnBkg(const QColor &value);
    void setColorNotificationCentralFilterBtnIcon(const QColor &value);
    void setColorNotificationCentralFilterBtnBorder(const QColor &value);
    void setColorNotificationCentralFilterBtnTextChecked(const QColor &value);
    void setColorNotificationCentralFilterBtnBkgChecked(const QColor &value);
    void setColorNotificationCentralFilterBtnIconChecked(const QColor &value);
    void setColorNotificationCentralFilterBtnBorderChecked(const QColor &value);
    void setSizeNotificationCentralFilterBtnBorder(int value);
    void setSizeNotificationCentralFilterBtnBorderChecked(int value);
    void setDisclaimerUpdateEnable(bool value);
    // Stores the given address as it is. updateDisclaimerUpdateUrl is the operation that starts
    // from a language, so a later call of that method can replace what was written here.
    void setDisclaimerUpdateUrl(const QString &value);
    void setPrefWindowMinWidth(int value);
    void setWidthPrefMenuBorder(int value);
    void setSizePrefTableCellTitle(int value);
    void setSizePrefTableCellSubtitle(int value);
    void setHeightPrefTableCell(int value);
    void setWidthPrefTableCellBorder(int value);
    void setHeightPrefTablePlaceholder(int value);
    void setWidthPrefTableCellDeleteBorder(int value);
    void setWidthPrefTableCellEditBorder(int value);
    void setWidthPrefDelimiter(int value);
    void setHeightPrefTableSector(int value);
    void setSizePrefTableSectorTitle(int value);
    void setSizePrefInputfieldText(int value);
    void setHeightPrefToolBtn(int value);
    // A preference held by the theme for QML to act on. The writer itself has no window to work
    // with, as its sole input is the flag.
    void setPrefFullScreen(bool value);
    void setPrefFollowMe(bool value);
    void setColorPrefMainBkg(const QColor &value);
    void setColorPrefMenuBorder(const QColor &value);
    void setColorPrefTableCellBkg(const QColor &value);
    void setColorPrefTableCellBorder(const QColor &value);
    void setColorPrefTableCellTitle(const QColor &value);
    void setColorPrefTableCellDeleteBkg(const QColor &value);
    void setColorPrefTableCellDeleteBorder(const QColor &value);
    void setColorPrefTableCellDeleteText(const QColor &value);
    void setColorPrefTableCellEditBkg(const QColor &value);
    void setColorPrefTableCellEditBorder(const QColor &value);
    void setColorPrefTableCellEditText(const QColor &value);
    void setColorPrefDelimiter(const QColor &value);
    void setColorPrefSwitchBorder(const QColor &value);
    void setColorPrefSwitchGrooveFillOn(const QColor &value);
    void setColorPrefSwitchGrooveFillOff(const QColor &value);
    void setColorPrefSwitchGrooveBorder(const QColor &value);
    void setColorPrefSwitchHandle(const QColor &value);
    void setColorPrefTableSectorTitle(const QColor &value);
    void setColorPrefTableSectorBkg(const QColor &value);
    void setColorPrefInputfieldTitle(const QColor &value);
    void setColorPrefToolBtnAdd(const QColor &value);
    void setColorPrefToolBtnAddIcon(const QColor &value);
    void setColorPrefToolBtnAddBorder(const QColor &value);
    void setColorPrefUserPermTagBkgGranted(const QColor &value);
    void setColorPrefUserPermTagBkgDenied(const QColor &value);
    void setColorPrefUserPermTagLabel(const QColor &value);
    void setFontPrefTableCellTitle(const QFont &value);
    void setFontPrefTableCellSubtitle(const QFont &value);
    void setFontPrefTableSectorTitle(const QFont &value);
    void setSourcePrefTableCellNext(const QString &value);
    void setSourcePrefTableCellCheck(const QString &value);
    void setSourcePrefTableCellHighlightedNext(const QString &value);
    void setSourcePrefTableCellHighlightedCheck(const QString &value);
    void setSourcePrefSearchBoxIcon(const QString &value);
    void setHeightPrefNavBar(int value);
    void setWidthPrefNavBarDelimiter(int value);
    void setColorPrefNavBarDelimiter(const QColor &value);
    void setColorPrefNavBarBkg(const QColor &value);
    void setColorPrefNavBarTitle(const QColor &value);
    // The title is ordinary display text and does not come from a translation table in this class.
    // Whoever sets it has to set it again after a language change.
    void setStringPrefNavBarTitle(const QString &value);
    void setSourcePrefNavBarBack(const QString &value);
    void setSourcePrefNavBarSave(const QString &value);
    void setSourcePrefNavBarCancel(const QString &value);
    void setSourcePrefNavBarRefresh(const QString &value);
    void setFontPrefNavBarTitle(const QFont &value);
    void setColorDlgBkg(const QColor &value);
    void setColorDlgText(const QColor &value);
    void setColorDlgBtn(const QColor &value);
    void setFontDlg(const QFont &value);
    void setHeightDlgBtn(int value);
    void setSizeDlgTitle(int value);
    void setSizeDlgText(int value);
    void setColorPinLockBtnNumBkg(const QColor &value);
    void setColorPinLockBtnNumBorder(const QColor &value);
    void setColorPinLockBtnNumText(const QColor &value);
    void setColorPinLockBtnOkBkg(const QColor &value);
    void setColorPinLockBtnOkBorder(const QColor &value);
    void setColorPinLockBtnOkText(const QColor &value);
    void setColorPinLockBtnCancelBkg(const QColor &value);
    void setColorPinLockBtnCancelBorder(const QColor &value);
    void setColorPinLockBtnCancelText(const QColor &value);
    void setColorPinLockInputChar(const QColor &value);
    void setColorPinLockTitle(const QColor &value);
    void setFontPinLockTitle(const QFont &value);
    void setFontPinLockBtnNum(const QFont &value);
    void setFontPinLockBtnOk(const QFont &value);
    void setFontPinLockBtnCancel(const QFont &value);
public slots:
    // Recolours the preference navigation bar for the current user
    // (the argument is not consulted).
    void updatePrefAuthColors(const QString &value);

signals:
    // A notify signal may have no parameter or one of the property's type; this is why the
    // parameter types below mirror the declarations. Signals are public in Qt, so other code could
    // emit them, but a signal sent without a stored change would only make bindings read the same
    // value again.
    void paletteChanged(Palette *value);
    void themeIdChanged(int value);
    // Announces the prefix alone. The two derived paths have their own signals, so a document
    // bound to iconPathWithPrefix is not refreshed by this one.
    void iconPrefixChanged(int value);
    void pageColumnsChanged(int value);
    void switchOrientationThresholdChanged(int value);
    void orientationModeChanged(int value);
    void layoutModeChanged(int value);
    // Carries no value, unlike the other notify signals apart from mainHeightChanged. The visible
    // width depends on the stored size and on the orientation, so a listener has to call
    // getMainWidth to learn the current result.
    void mainWidthChanged();
    // A change of orientation swaps the two sides, so it concerns both size signals. Announcing
    // just one would leave QML with one old and one new side, for example 800 by 800 out of a 1280
    // by 800 screen.
    void mainHeightChanged();
    void portraitMinWidthChanged(int value);
    void offsetMainTopChanged(int value);
    void offsetMainBottomChanged(int value);
    void spacingListViewChanged(int value);
    void spacingLayoutHChanged(int value);
    void spacingLayoutVChanged(int value);
    void marginLayoutChanged(int value);
    void fontPixelSizeGeneralChanged(int value);
    void fontPixelSizeDialogChanged(int value);
    void iconPathChanged(const QString &value);
    void iconPathWithPrefixChanged(const QString &value);
    void btnSizeChanged(double value);
    void pageLeftRightMarginsChanged(double value);
    void pageTopBottomMarginsChanged(double value);
    void fontRegularChanged(const QFont &value);
    void fontRegularBigChanged(const QFont &value);
    // The property cannot be assigned from QML, so this signal is the one way for a bound font
    // list to learn of new content. It also fires as part of the bulk announcement unless its
    // property name is excluded there.
    void nativeFontsChanged(const QStringList &value);
    void colorMainBkgChanged(const QColor &value);
    void colorLoadingScreenCircleChanged(const QColor &value);
    void colorLoadingScreenDotsChanged(const QColor &value);
    void colorChkBtnTextChanged(const QColor &value);
    void colorDragAndDropBorderChanged(const QColor &value);
    // User and permission are announced by two separate signals. A slot that needs a consistent
    // pair should read both through the readers, or wait for cur_permChangedDelayed, instead of
    // combining the values it received from each.
    void cur_userChanged(const QString &value);
    void cur_permChanged(int value);
    void mainHeaderTitleChanged(const QString &value);
    void strokeStyleMainHeaderChanged(const QString &value);
    void fillStyleMainHeaderChanged(const QString &value);
    void colorHeaderTextChanged(const QColor &value);
    void colorMainHeaderIconChanged(const QColor &value);
    void colorMainHeaderLogoChanged(const QColor &value);
    void colorNavBarBtnBkgChanged(const QColor &value);
    void colorNavBarBtnBorderChanged(const QColor &value);
    void colorNavBarBtnBkgPressedChanged(const QColor &value);
    void colorNavBarBtnBorderPressedChanged(const QColor &value);
    void colorNavBarBtnIconChanged(const QColor &value);
    void colorNavBarBtnIconPressedChanged(const QColor &value);
    void colorNavBarBtnPrefIconChanged(const QColor &value);
    void colorNavBarBtnPrefBkgChanged(const QColor &value);
    void colorNavBarBtnPrefBorderChanged(const QColor &value);
    void colorNavBarBtnPrefBkgPressedChanged(const QColor &value);
    void colorNavBarBtnPrefBorderPressedChanged(const QColor &value);
    void opacityMainHeaderIconChanged(double value);
    void opacityMainHeaderLogoChanged(double value);
    void opacityNavBarBtnIconChanged(double value);
    void sizeNavBarBtnBorderChanged(int value);
    void disableNavBarButtonsChanged(bool value);
    void colorListEntryBkgChanged(const QColor &value);
    void colorListEntryBorderChanged(const QColor &value);
    void colorListEntryTextChanged(const QColor &value);
    void colorListEntryIconChanged(const QColor &value);
    void colorListEntryLabelChanged(const QColor &value);
    void colorListEntryHighlightedBkgChanged(const QColor &value);
    void colorListEntryHighlightedTextChanged(const QColor &value);
    void colorListBtnDelBkgChanged(const QColor &value);
    void colorListBtnDelBorderChanged(const QColor &value);
    void colorListBtnDelSymbolChanged(const QColor &value);
    void colorToolBtnAddBkgChanged(const QColor &value);
    void colorToolBtnAddBorderChanged(const QColor &value);
    void colorToolBtnAddSymbolChanged(const QColor &value);
    void colorAddBtnBkgChanged(const QColor &value);
    void colorAddBtnBorderChanged(const QColor &value);
    void colorAddBtnIconChanged(const QColor &value);
    void sizeListEntryBorderChanged(int value);
    void sizeListBtnDelBorderChanged(int value);
    void sizeToolBtnAddBorderChanged(int value);
    void sizeAddBtnBorderChanged(int value);
    void colorRenderingTitleChanged(const QColor &value);
    void colorRenderingTitleUnderlineChanged(const QColor &value);
    void colorRenderingBkgChanged(const QColor &value);
    void colorRenderingGenericValueTextChanged(const QColor &value);
    void colorRenderingSelectionRectChanged(const QColor &value);
    void colorRenderingLockedBkgChanged(const QColor &value);
    void colorRenderingLockedIconChanged(const QColor &value);
    void colorRenderingIconChanged(const QColor &value);
    void colorRenderingIconOffChanged(const QColor &value);
    void colorRenderingIconOnChanged(const QColor &value);
    void colorRenderingIconButtonBkgChanged(const QColor &value);
    void colorRenderingDetailHeaderIconChanged(const QColor &value);
    void colorPluginPresSimIconRecChanged(const QColor &value);
    void colorPluginPresSimIconPlayChanged(const QColor &value);
    void renderingMaxHeightChanged(int value);
    void renderingMinHeightChanged(int value);
    void renderingPrefHeightChanged(int value);
    void renderingMaxWidthChanged(int value);
    void renderingMinWidthChanged(int value);
    void selectorRectHeightChanged(int value);
    void renderingMarginsChanged(double value);
    // Spelled with the same lower-case "c" as its property. A connection written with a capital
    // letter fails to compile in the pointer syntax, and fails merely at run time in the
    // string-based syntax.
    void renderingcontentHeightFactorChanged(double value);
    void renderingDetailcontentHeightFactorChanged(double value);
    void marginsRoomImageChanged(double value);
    void fontBoldIconStatusLabelChanged(bool value);
    void colorRtSimpleSwitchCheckedChanged(const QColor &value);
    void colorRtSimpleSwitchUncheckedChanged(const QColor &value);
    void colorRtSimpleSwitchCheckedBorderChanged(const QColor &value);
    void colorRtSimpleSwitchUncheckedBorderChanged(const QColor &value);
    void colorRtSimpleSwitchIndicatorChanged(const QColor &value);
    void colorRtSimpleSwitchIndicatorBorderChanged(const QColor &value);
    void colorControlSwitchBtnBorderChanged(const QColor &value);
    void colorControlSwitchBtnBkgChanged(const QColor &value);
    void colorSliderGenericLabelChanged(const QColor &value);
    void colorSliderBkgChanged(const QColor &value);
    void colorSliderBtnChanged(const QColor &value);
    void colorSliderTickChanged(const QColor &value);
    void sizeRtSimpleSwitchBorderChanged(int value);
    void sizeRtSimpleSwitchIndicatorBorderChanged(int value);
    void colorRgbSliderColorBottomChanged(const QString &value);
    void colorRgbSliderColorAlphaChanged(double value);
    void gradientThermostatHotColdChanged(const QStringList &value);
    void colorContextMenuBtnBkgChanged(const QColor &value);
    void colorContextMenuBtnIconChanged(const QColor &value);
    void colorContextMenuBtnBorderChanged(const QColor &value);
    void colorContextMenuBtnBkgPressedChanged(const QColor &value);
    void colorContextMenuBtnBorderPressedChanged(const QColor &value);
    void colorContextMenuBtnIconPressedChanged(const QColor &value);
    void colorContextMenuBkgChanged(const QColor &value);
    void colorContextMenuBorderChanged(const QColor &value);
    void sizeContextMenuBtnBorderChanged(int value);
    void sizeContextMenuBorderChanged(int value);
    void colorNotificationCentralBkgChanged(const QColor &value);
    void colorNotificationCentralBorderChanged(const QColor &value);
    void colorNotificationCentralIconChanged(const QColor &value);
    void colorNotificationCentralIconUnreadChanged(const QColor &value);
    void colorNotificationCentralTextChanged(const QColor &value);
    void colorNotificationCentralIconBackgroundUnreadChanged(const QColor &value);
    void colorNotificationCentralIconBorderUnreadChanged(const QColor &value);
    void colorNotificationCentralTextUnreadChanged(const QColor &value);
    void colorNotificationCentralFilterBtnTextChanged(const QColor &value);
    void colorNotificationCentralFilterBtnBkgChanged(const QColor &value);
    void colorNotificationCentralFilterBtnIconChanged(const QColor &value);
    void colorNotificationCentralFilterBtnBorderChanged(const QColor &value);
    void colorNotificationCentralFilterBtnTextCheckedChanged(const QColor &value);
    void colorNotificationCentralFilterBtnBkgCheckedChanged(const QColor &value);
    void colorNotificationCentralFilterBtnIconCheckedChanged(const QColor &value);
    void colorNotificationCentralFilterBtnBorderCheckedChanged(const QColor &value);
    void sizeNotificationCentralFilterBtnBorderChanged(int value);
    void sizeNotificationCentralFilterBtnBorderCheckedChanged(int value);
    void disclaimerUpdateEnableChanged(bool value);
    void disclaimerUpdateUrlChanged(const QString &value);
    // There is no writer that would emit this for a changed text. It has to be sent by whatever
    // operation alters the wording, with the text from the virtual reader as its value, or QML
    // keeps showing the previous message.
    void disclaimerUpdateMessageChanged(const QString &value);
    void disclaimerExportMessageChanged(const QString &value);
    void prefWindowMinWidthChanged(int value);
    void widthPrefMenuBorderChanged(int value);
    void sizePrefTableCellTitleChanged(int value);
    void sizePrefTableCellSubtitleChanged(int value);
    void heightPrefTableCellChanged(int value);
    void widthPrefTableCellBorderChanged(int value);
    void heightPrefTablePlaceholderChanged(int value);
    void widthPrefTableCellDeleteBorderChanged(int value);
    void widthPrefTableCellEditBorderChanged(int value);
    void widthPrefDelimiterChanged(int value);
    void heightPrefTableSectorChanged(int value);
    void sizePrefTableSectorTitleChanged(int value);
    void sizePrefInputfieldTextChanged(int value);
    void heightPrefToolBtnChanged(int value);
    void prefFullScreenChanged(bool value);
    void prefFollowMeChanged(bool value);
    void colorPrefMainBkgChanged(const QColor &value);
    void colorPrefMenuBorderChanged(const QColor &value);
    void colorPrefTableCellBkgChanged(const QColor &value);
    void colorPrefTableCellBorderChanged(const QColor &value);
    void colorPrefTableCellTitleChanged(const QColor &value);
    void colorPrefTableCellDeleteBkgChanged(const QColor &value);
    void colorPrefTableCellDeleteBorderChanged(const QColor &value);
    void colorPrefTableCellDeleteTextChanged(const QColor &value);
    void colorPrefTableCellEditBkgChanged(const QColor &value);
    void colorPrefTableCellEditBorderChanged(const QColor &value);
    void colorPrefTableCellEditTextChanged(const QColor &value);
    void colorPrefDelimiterChanged(const QColor &value);
    void colorPrefSwitchBorderChanged(const QColor &value);
    void colorPrefSwitchGrooveFillOnChanged(const QColor &value);
    void colorPrefSwitchGrooveFillOffChanged(const QColor &value);
    void colorPrefSwitchGrooveBorderChanged(const QColor &value);
    void colorPrefSwitchHandleChanged(const QColor &value);
    void colorPrefTableSectorTitleChanged(const QColor &value);
    void colorPrefTableSectorBkgChanged(const QColor &value);
    void colorPrefInputfieldTitleChanged(const QColor &value);
    void colorPrefToolBtnAddChanged(const QColor &value);
    void colorPrefToolBtnAddIconChanged(const QColor &value);
    void colorPrefToolBtnAddBorderChanged(const QColor &value);
    void colorPrefUserPermTagBkgGrantedChanged(const QColor &value);
    void colorPrefUserPermTagBkgDeniedChanged(const QColor &value);
    void colorPrefUserPermTagLabelChanged(const QColor &value);
    void fontPrefTableCellTitleChanged(const QFont &value);
    void fontPrefTableCellSubtitleChanged(const QFont &value);
    void fontPrefTableSectorTitleChanged(const QFont &value);
    void sourcePrefTableCellNextChanged(const QString &value);
    void sourcePrefTableCellCheckChanged(const QString &value);
    void sourcePrefTableCellHighlightedNextChanged(const QString &value);
    void sourcePrefTableCellHighlightedCheckChanged(const QString &value);
    void sourcePrefSearchBoxIconChanged(const QString &value);
    // The bar's height belongs to the design, whereas its background and its delimiter's colour
    // and width can also differ by user. A switch of user therefore concerns those three signals
    // and not this one.
    void heightPrefNavBarChanged(int value);
    void widthPrefNavBarDelimiterChanged(int value);
    void colorPrefNavBarDelimiterChanged(const QColor &value);
    void colorPrefNavBarBkgChanged(const QColor &value);
    void colorPrefNavBarTitleChanged(const QColor &value);
    void stringPrefNavBarTitleChanged(const QString &value);
    void sourcePrefNavBarBackChanged(const QString &value);
    void sourcePrefNavBarSaveChanged(const QString &value);
    void sourcePrefNavBarCancelChanged(const QString &value);
    void sourcePrefNavBarRefreshChanged(const QString &value);
    void fontPrefNavBarTitleChanged(const QFont &value);
    void colorDlgBkgChanged(const QColor &value);
    void colorDlgTextChanged(const QColor &value);
    void colorDlgBtnChanged(const QColor &value);
    void fontDlgChanged(const QFont &value);
    void heightDlgBtnChanged(int value);
    void sizeDlgTitleChanged(int value);
    void sizeDlgTextChanged(int value);
    void colorPinLockBtnNumBkgChanged(const QColor &value);
    void colorPinLockBtnNumBorderChanged(const QColor &value);
    void colorPinLockBtnNumTextChanged(const QColor &value);
    void colorPinLockBtnOkBkgChanged(const QColor &value);
    void colorPinLockBtnOkBorderChanged(const QColor &value);
    void colorPinLockBtnOkTextChanged(const QColor &value);
    void colorPinLockBtnCancelBkgChanged(const QColor &value);
    void colorPinLockBtnCancelBorderChanged(const QColor &value);
    void colorPinLockBtnCancelTextChanged(const QColor &value);
    void colorPinLockInputCharChanged(const QColor &value);
    void colorPinLockTitleChanged(const QColor &value);
    void fontPinLockTitleChanged(const QFont &value);
    void fontPinLockBtnNumChanged(const QFont &value);
    void fontPinLockBtnOkChanged(const QFont &value);
    void fontPinLockBtnCancelChanged(const QFont &value);
    // The signal says "rooms" where the property is called roomBkgs. C++ connections must use the
    // spelling declared here; the NOTIFY entry of the property links the two for QML.
    void roomsBkgsChanged(PrefModel *value);
    void roomsBkgColorsChanged(PrefModel *value);
    void customSliderBaosDptSelChanged(PrefModel *value);
    // Passes the model pointer, which can be the same as before even though the rows have changed.
    // Listeners should take the signal to mean "read this list again" and not compare pointers to
    // detect a change.
    void supportedLangModelChanged(PrefModel *value);
    void commandButtonBaosDptSelChanged(PrefModel *value);
    void customSliderIconModelChanged(PrefModel *value);
    void commandButtonIconModelChanged(PrefModel *value);
    // Concerns the list of themes offered for selection. The change of the selected theme itself
    // is announced by themeIdChanged.
    void themeModelChanged(PrefModel *value);
    void elementOffOnTypeIconModelChanged(PrefModel *value);
    void shutterTypeIconModelChanged(PrefModel *value);
    void thermostatOpmModelChanged(PrefModel *value);
    void thermoOpmModelChanged(PrefModel *value);
    // 100 ms after each setCurrentUserPermission.
    void cur_permChangedDelayed();

protected:
    // Title of an operating-mode type, as the element store words it.
    static QString localizedOpmType(int type);

    // Stored sizes behind mainWidth and mainHeight.
    int m_storedMainWidth = 0;
    // Holds the unswapped height. There is no public writer for the pair, so it is filled from
    // inside the class hierarchy, and code that stores here directly has to see to the two size
    // signals. Storing an already swapped pair would make the readers swap it back.
    int m_storedMainHeight = 0;

    // User key ("0", "99" or "*") -> preference navigation bar values.
    QMap<QString, QColor> userPrefNavBarBkgColors;
    // The three maps share one set of keys and together describe a bar for a user. They should be
    // filled with the same keys: a QMap lookup of a key that one of them lacks gives an invalid
    // colour or a width of 0 for that part, while the others still deliver theirs.
    QMap<QString, QColor> userPrefNavBarDelimiterColors;
    // A missing key and a stored width of 0 look the same through value(), as both give 0. Where
    // that difference matters, ask contains() first or supply a default with the lookup.
    QMap<QString, int> userPrefNavBarDelimiterWidths;

    // General, layout and fonts
    Palette *m_palette = nullptr;
    // The zeros given here and below matter because the readers return these fields as they are.
    // Without an initialiser an int, bool or double member would hold an indeterminate value until
    // a design has been applied.
    int m_themeId = 0;
    // Two methods store this prefix with different side effects, one emitting and one recomputing
    // the paths. Assigning the field directly does neither, so brand code that changes it also has
    // to bring the two path fields in line.
    int m_iconPrefix = 0;
    int m_pageColumns = 0;
    int m_switchOrientationThreshold = 0;
    // Starts as 0, which is ORIENTATION_LANDSCAPE.
    int m_orientationMode = 0;
    int m_layoutMode = 0;
    int m_portraitMinWidth = 0;
    int m_offsetMainTop = 0;
    int m_offsetMainBottom = 0;
    int m_spacingListView = 0;
    int m_spacingLayoutH = 0;
    int m_spacingLayoutV = 0;
    int m_marginLayout = 0;
    int m_fontPixelSizeGeneral = 0;
    int m_fontPixelSizeDialog = 0;
    QString m_iconPath;
    // Derived from the prefix by setIconPrefix and yet writable as a property. Treat it as a
    // cached result: after changing the prefix or the base path by hand, it stays outdated until
    // it is recomputed or set.
    QString m_iconPathWithPrefix;
    double m_btnSize = 0.0;
    double m_pageLeftRightMargins = 0.0;
    double m_pageTopBottomMargins = 0.0;
    // A default-constructed QFont takes the application's font as it is at that moment. The theme
    // object should therefore be created after the application object, and a later change of the
    // application font does not reach this field by itself.
    QFont m_fontRegular;
    QFont m_fontRegularBig;
    QStringList m_nativeFonts;
    // A default-constructed QColor is invalid, which is different from transparent or black.
    // isValid() returns false for every colour field until a design or a writer has stored
    // something, so this can reveal a colour that a brand forgot to set.
    QColor m_colorMainBkg;
    QColor m_colorLoadingScreenCircle;
    QColor m_colorLoadingScreenDots;
    QColor m_colorChkBtnText;
    QColor m_colorDragAndDropBorder;
    // Current user
    QString m_cur_user;
    // Zero means that no permission bit is set, so every bit test fails until a user has been set.
    int m_cur_perm = 0;
    // Main header and navigation bar
    QString m_mainHeaderTitle;
    QString m_strokeStyleMainHeader;
    QString m_fillStyleMainHeader;
    QColor m_colorHeaderText;
    QColor m_colorMainHeaderIcon;
    QColor m_colorMainHeaderLogo;
    QColor m_colorNavBarBtnBkg;
    QColor m_colorNavBarBtnBorder;
    QColor m_colorNavBarBtnBkgPressed;
    QColor m_colorNavBarBtnBorderPressed;
    QColor m_colorNavBarBtnIcon;
    QColor m_colorNavBarBtnIconPressed;
    QColor m_colorNavBarBtnPrefIcon;
    QColor m_colorNavBarBtnPrefBkg;
    QColor m_colorNavBarBtnPrefBorder;
    QColor m_colorNavBarBtnPrefBkgPressed;
    QColor m_colorNavBarBtnPrefBorderPressed;
    // Where an opacity is used directly in QML, 0.0 makes the item invisible and 1.0 fully opaque.
    // A brand that leaves one of these three at the initial value gets a missing icon or logo and
    // not a faulty colour.
    double m_opacityMainHeaderIcon = 0.0;
    double m_opacityMainHeaderLogo = 0.0;
    double m_opacityNavBarBtnIcon = 0.0;
    int m_sizeNavBarBtnBorder = 0;
    bool m_disableNavBarButtons = false;
    // List entries and list buttons
    QColor m_colorListEntryBkg;
    QColor m_colorListEntryBorder;
    QColor m_colorListEntryText;
    QColor m_colorListEntryIcon;
    QColor m_colorListEntryLabel;
    QColor m_colorListEntryHighlightedBkg;
    QColor m_colorListEntryHighlightedText;
    QColor m_colorListBtnDelBkg;
    QColor m_colorListBtnDelBorder;
    QColor m_colorListBtnDelSymbol;
    QColor m_colorToolBtnAddBkg;
    QColor m_colorToolBtnAddBorder;
    QColor m_colorToolBtnAddSymbol;
    QColor m_colorAddBtnBkg;
    QColor m_colorAddBtnBorder;
    QColor m_colorAddBtnIcon;
    // Border sizes start at 0, which draws no border in a QML rectangle. The matching border
    // colour then has no visible effect, so a brand has to set both.
    int m_sizeListEntryBorder = 0;
    int m_sizeListBtnDelBorder = 0;
    int m_sizeToolBtnAddBorder = 0;
    int m_sizeAddBtnBorder = 0;
    // Element renderings
    QColor m_colorRenderingTitle;
    QColor m_colorRenderingTitleUnderline;
    QColor m_colorRenderingBkg;
    QColor m_colorRenderingGenericValueText;
    QColor m_colorRenderingSelectionRect;
    QColor m_colorRenderingLockedBkg;
    QColor m_colorRenderingLockedIcon;
    QColor m_colorRenderingIcon;
    QColor m_colorRenderingIconOff;
    QColor m_colorRenderingIconOn;
    QColor m_colorRenderingIconButtonBkg;
    QColor m_colorRenderingDetailHeaderIcon;
    QColor m_colorPluginPresSimIconRec;
    QColor m_colorPluginPresSimIconPlay;
    // The maximum, minimum and preferred sizes are independent fields; the declarations do not tie
    // them together. A design should store values with minimum <= preferred <= maximum, and
    // leaving a maximum at 0 while the minimum is larger gives QML contradictory limits.
    int m_renderingMaxHeight = 0;
    int m_renderingMinHeight = 0;
    int m_renderingPrefHeight = 0;
    int m_renderingMaxWidth = 0;
    int m_renderingMinWidth = 0;
    int m_selectorRectHeight = 0;
    double m_renderingMargins = 0.0;
    // Meant to be multiplied with a height, so the initial 0.0 shrinks the content to nothing
    // until a design sets it. A neutral starting value would be 1.0, and brands have to supply
    // their value explicitly.
    double m_renderingcontentHeightFactor = 0.0;
    double m_renderingDetailcontentHeightFactor = 0.0;
    double m_marginsRoomImage = 0.0;
    bool m_fontBoldIconStatusLabel = false;
    // Runtime switches, sliders and gradients
    QColor m_colorRtSimpleSwitchChecked;
    QColor m_colorRtSimpleSwitchUnchecked;
    QColor m_colorRtSimpleSwitchCheckedBorder;
    QColor m_colorRtSimpleSwitchUncheckedBorder;
    QColor m_colorRtSimpleSwitchIndicator;
    QColor m_colorRtSimpleSwitchIndicatorBorder;
    QColor m_colorControlSwitchBtnBorder;
    QColor m_colorControlSwitchBtnBkg;
    QColor m_colorSliderGenericLabel;
    QColor m_colorSliderBkg;
    QColor m_colorSliderBtn;
    QColor m_colorSliderTick;
    int m_sizeRtSimpleSwitchBorder = 0;
    int m_sizeRtSimpleSwitchIndicatorBorder = 0;
    // Stored as text, so an empty string and not an invalid QColor marks the state before a design
    // is applied. Checks written for the neighbouring colour fields do not carry over to it.
    QString m_colorRgbSliderColorBottom;
    double m_colorRgbSliderColorAlpha = 0.0;
    // Starts as an empty list. Code that picks the first or last step has to check the size
    // beforehand, as indexing into an empty list is not allowed.
    QStringList m_gradientThermostatHotCold;
    // Context menu
    QColor m_colorContextMenuBtnBkg;
    QColor m_colorContextMenuBtnIcon;
    QColor m_colorContextMenuBtnBorder;
    QColor m_colorContextMenuBtnBkgPressed;
    QColor m_colorContextMenuBtnBorderPressed;
    QColor m_colorContextMenuBtnIconPressed;
    QColor m_colorContextMenuBkg;
    QColor m_colorContextMenuBorder;
    int m_sizeContextMenuBtnBorder = 0;
    int m_sizeContextMenuBorder = 0;
    // Notification centre
    QColor m_colorNotificationCentralBkg;
    QColor m_colorNotificationCentralBorder;
    QColor m_colorNotificationCentralIcon;
    QColor m_colorNotificationCentralIconUnread;
    QColor m_colorNotificationCentralText;
    QColor m_colorNotificationCentralIconBackgroundUnread;
    QColor m_colorNotificationCentralIconBorderUnread;
    QColor m_colorNotificationCentralTextUnread;
    QColor m_colorNotificationCentralFilterBtnText;
    QColor m_colorNotificationCentralFilterBtnBkg;
    QColor m_colorNotificationCentralFilterBtnIcon;
    QColor m_colorNotificationCentralFilterBtnBorder;
    QColor m_colorNotificationCentralFilterBtnTextChecked;
    QColor m_colorNotificationCentralFilterBtnBkgChecked;
    QColor m_colorNotificationCentralFilterBtnIconChecked;
    QColor m_colorNotificationCentralFilterBtnBorderChecked;
    int m_sizeNotificationCentralFilterBtnBorder = 0;
    int m_sizeNotificationCentralFilterBtnBorderChecked = 0;
    // Disclaimers
    bool m_disclaimerUpdateEnable = false;
    // Can be filled by the writer, by the language-dependent virtual or directly by a brand. The
    // last one to store wins, so the order of these steps during a theme or language change
    // decides which address remains.
    QString m_disclaimerUpdateUrl;
    // Preferences window, table cells and sectors
    int m_prefWindowMinWidth = 0;
    int m_widthPrefMenuBorder = 0;
    int m_sizePrefTableCellTitle = 0;
    int m_sizePrefTableCellSubtitle = 0;
    int m_heightPrefTableCell = 0;
    int m_widthPrefTableCellBorder = 0;
    int m_heightPrefTablePlaceholder = 0;
    int m_widthPrefTableCellDeleteBorder = 0;
    int m_widthPrefTableCellEditBorder = 0;
    int m_widthPrefDelimiter = 0;
    int m_heightPrefTableSector = 0;
    int m_sizePrefTableSectorTitle = 0;
    int m_sizePrefInputfieldText = 0;
    int m_heightPrefToolBtn = 0;
    // Runtime behaviour flags that sit among the design values. A brand's design writer has access
    // to them as protected fields, so it should leave them alone unless switching the design is
    // meant to reset them.
    bool m_prefFullScreen = false;
    bool m_prefFollowMe = false;
    QColor m_colorPrefMainBkg;
    QColor m_colorPrefMenuBorder;
    QColor m_colorPrefTableCellBkg;
    QColor m_colorPrefTableCellBorder;
    QColor m_colorPrefTableCellTitle;
    QColor m_colorPrefTableCellDeleteBkg;
    QColor m_colorPrefTableCellDeleteBorder;
    QColor m_colorPrefTableCellDeleteText;
    QColor m_colorPrefTableCellEditBkg;
    QColor m_colorPrefTableCellEditBorder;
    QColor m_colorPrefTableCellEditText;
    QColor m_colorPrefDelimiter;
    QColor m_colorPrefSwitchBorder;
    QColor m_colorPrefSwitchGrooveFillOn;
    QColor m_colorPrefSwitchGrooveFillOff;
    QColor m_colorPrefSwitchGrooveBorder;
    QColor m_colorPrefSwitchHandle;
    QColor m_colorPrefTableSectorTitle;
    QColor m_colorPrefTableSectorBkg;
    QColor m_colorPrefInputfieldTitle;
    QColor m_colorPrefToolBtnAdd;
    QColor m_colorPrefToolBtnAddIcon;
    QColor m_colorPrefToolBtnAddBorder;
    QColor m_colorPrefUserPermTagBkgGranted;
    QColor m_colorPrefUserPermTagBkgDenied;
    QColor m_colorPrefUserPermTagLabel;
    // A font with its own size, next to the separate integer m_sizePrefTableCellTitle. The two are
    // not linked by their declarations, so a design that changes the title size should keep both
    // in agreement.
    QFont m_fontPrefTableCellTitle;
    QFont m_fontPrefTableCellSubtitle;
    QFont m_fontPrefTableSectorTitle;
    QString m_sourcePrefTableCellNext;
    QString m_sourcePrefTableCellCheck;
    QString m_sourcePrefTableCellHighlightedNext;
    QString m_sourcePrefTableCellHighlightedCheck;
    QString m_sourcePrefSearchBoxIcon;
    // Preferences navigation bar
    int m_heightPrefNavBar = 0;
    // This width, the delimiter colour and the bar background describe what is shown now, while
    // the three maps hold the values for each user. Filling the maps does not touch these fields;
    // updatePrefAuthColors is what carries an entry over for the current user.
    int m_widthPrefNavBarDelimiter = 0;
    QColor m_colorPrefNavBarDelimiter;
    QColor m_colorPrefNavBarBkg;
    QColor m_colorPrefNavBarTitle;
    // Belongs to the page being shown and not to the design, although it is stored beside the
    // bar's colours. A design writer that cleared it would blank the title until the page sets it
    // again.
    QString m_stringPrefNavBarTitle;
    QString m_sourcePrefNavBarBack;
    QString m_sourcePrefNavBarSave;
    QString m_sourcePrefNavBarCancel;
    QString m_sourcePrefNavBarRefresh;
    QFont m_fontPrefNavBarTitle;
    // Dialogs
    QColor m_colorDlgBkg;
    QColor m_colorDlgText;
    QColor m_colorDlgBtn;
    QFont m_fontDlg;
    // The starting height of 0 would give dialog buttons no area to press, so a design has to
    // store a real value before a dialog is opened.
    int m_heightDlgBtn = 0;
    int m_sizeDlgTitle = 0;
    int m_sizeDlgText = 0;
    // PIN lock
    QColor m_colorPinLockBtnNumBkg;
    QColor m_colorPinLockBtnNumBorder;
    QColor m_colorPinLockBtnNumText;
    QColor m_colorPinLockBtnOkBkg;
    QColor m_colorPinLockBtnOkBorder;
    QColor m_colorPinLockBtnOkText;
    QColor m_colorPinLockBtnCancelBkg;
    QColor m_colorPinLockBtnCancelBorder;
    QColor m_colorPinLockBtnCancelText;
    QColor m_colorPinLockInputChar;
    QColor m_colorPinLockTitle;
    // Each button group and the title have their own font, so a change meant for the entire PIN
    // screen has to be made in all four fields.
    QFont m_fontPinLockTitle;
    QFont m_fontPinLockBtnNum;
    QFont m_fontPinLockBtnOk;
    QFont m_fontPinLockBtnCancel;
    // Selection models
    PrefModel *m_roomBkgs = nullptr;
    // The model pointers start as null and are replaced or filled by the builders. Both readers
    // and change signals pass the pointer on, so replacing a model object requires the signal
    // before the old one is destroyed, or QML may still refer to it.
    PrefModel *m_roomBkgColors = nullptr;
    PrefModel *m_customSliderBaosDptSel = nullptr;
    PrefModel *m_supportedLangModel = nullptr;
    PrefModel *m_commandButtonBaosDptSel = nullptr;
    PrefModel *m_customSliderIconModel = nullptr;
    PrefModel *m_commandButtonIconModel = nullptr;
    // Holds the choices only. The current choice is m_themeId, and the two are matched by theme id
    // and not by row, as a brand may list its themes in any order.
    PrefModel *m_themeModel = nullptr;
    PrefModel *m_elementOffOnTypeIconModel = nullptr;
    PrefModel *m_shutterTypeIconModel = nullptr;
    PrefModel *m_thermostatOpmModel = nullptr;
    PrefModel *m_thermoOpmModel = nullptr;
    // Has no property and no change signal, unlike the models above. One object serves every
    // request and is refilled for the subtype asked for, so a holder of the pointer sees the rows
    // of the latest call. Asking for subtype A and then B leaves a view that was opened for A
    // showing B.
    PrefModel *m_dpt1ActionModel = nullptr;

private:
    // Private, so a brand class cannot call it and uses the single builders instead. It depends on
    // the brand's tables through virtual calls and hence must not run while Theme_t is still being
    // constructed.
    void rebuildModels();
    // Works on rows passed in by the caller, in the type that getCustomSliderIconTable and
    // getCommandButtonIconTable both return. This lets one routine serve two models, provided both
    // tables keep the column order of icon first and title second.
    void fillIconModel(PrefModel *model, const QList<QStringList> &rows);
    // Takes a map where fillIconModel takes a list, because here the control type must accompany
    // the icon and title. The off/on and shutter tables share this shape, and a row's type is the
    // map key, not its position.
    void fillTypeIconModel(PrefModel *model, const QMap<int, QStringList> &types);
    // Receives bare type numbers, so the title of each mode has to come from localizedOpmType.
    // Passing the types in as an argument lets the thermostat and thermo models use the same
    // routine with different lists.
    void fillOpmModel(PrefModel *model, const QList<int> &types);
    // Expects the three columns title, tag and subtype, which the slider and command button tables
    // have in common. A new column would have to be added to both tables, as one routine reads the
    // rows of either.
    void fillDptModel(PrefModel *model, const QList<QStringList> &rows);
    // Receives the model for which the entry is meant, which gives it a possible parent for the
    // new object. Being const, it does not alter the theme's own fields; the entry and the model
    // are what it works on.
    PrefModelElement *newEntry(PrefModel *model) const;
};
