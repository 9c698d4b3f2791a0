.pragma library

// The picture of a room as a source: its colour, a picture of the design
// or one of the panel's own pictures in the tool's picture folder. A
// picture name comes from the panel: only its file name is used, never a
// path, so it cannot reach a file outside that folder.

// The file name of a picture name: what follows the last "/" or "\"; ""
// for a name that is no file name.
function fileName(name) {
    var text = name === undefined || name === null ? "" : String(name)
    var file = text.split("\\").join("/").split("/").pop()
    if (file === "" || file === "." || file === ".." || file.indexOf(":") >= 0)
        return ""
    for (var i = 0; i < file.length; ++i) {
        if (file.charCodeAt(i) < 32)
            return ""
    }
    return file
}

function isColor(picture) {
    return String(picture).charAt(0) === "#"
}

// A local file as a URL; only the file name is encoded.
function localFileUrl(folder, file) {
    var path = String(folder)
    return (path.charAt(0) === "/" ? "file://" : "file:///") + path + encodeURIComponent(file)
}

// room_picture: the stored text; custom: the room's custom picture flag;
// designPrefix: "qrc:/design/backgrounds/<icon prefix>_bkg_"; customFolder:
// the panel's picture folder, ending with "/".
function source(room_picture, custom, designPrefix, customFolder) {
    var text = room_picture === undefined || room_picture === null ? "" : String(room_picture)
    if (isColor(text))
        return text
    var file = fileName(text)
    if (file === "")
        return ""
    return custom ? localFileUrl(customFolder, file) : designPrefix + file
}
