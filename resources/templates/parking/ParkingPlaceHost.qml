import Varnholm.Platform
import Varnholm.Shell
import Varnholm.Parking

// A place in the hall list for one hall's tile.
SceneObject {
    objectName: "ParkingPlaceHost"
    sizeDelta: Qt.point(343, 128)
    LayoutElement { preferredHeight: 128 }
    ParkingPlaceHost { content: place }
    ContentHostControl { id: place }
}
