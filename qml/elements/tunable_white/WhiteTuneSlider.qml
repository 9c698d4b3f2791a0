import QtQuick 2.12
import "qrc:/controls" as Controls

// The colour-temperature slider of a tunable-white light: its range and
// steps, and a bar in the colours of the temperatures it spans.
Controls.CSlider {
    id: slider

    // Stops of the bar: {position, color}, ascending.
    property var gradientStops: []

    sliderType: 6
    sliderCustomGradient: _gradient

    onGradientStopsChanged: _rebuild()
    Component.onCompleted: _rebuild()

    function _rebuild() {
        var old = _gradient.stops
        var stops = []
        for (var i = 0; i < gradientStops.length; ++i)
            stops.push(_stopComponent.createObject(_gradient, { position: gradientStops[i].position,
                                                                color: gradientStops[i].color }))
        _gradient.stops = stops
        for (var j = 0; j < old.length; ++j)
            old[j].destroy()
    }

    Gradient {
        id: _gradient
        orientation: Gradient.Horizontal
    }

    Component {
        id: _stopComponent
        GradientStop {}
    }
}
