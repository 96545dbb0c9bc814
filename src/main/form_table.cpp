// The windows the program can load by name: one line each (see forms.h).
#include "main/form_table.h"

#include <QMdiArea>
#include <vector>

#include "editors/adjust/frm_adj_txp.h"
#include "editors/channel/frm_chann.h"
#include "editors/fm/frm_fm.h"
#include "editors/option/frm_option.h"
#include "editors/signalling/frm_2tone.h"
#include "editors/signalling/frm_5tone.h"
#include "editors/signalling/frm_dtmf.h"
#include "forms/file_dialog.h"
#include "forms/forms.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "link/form_setup.h"
#include "link/form_write_password.h"
#include "main/form_type.h"
#include "main/frm_about.h"
#include "main/mdi_main.h"

namespace {
// The port dialog works on the main window's link monitor, so it opens only
// while the main window is there.
QWidget* Make_Form_setup() {
    auto* main = Forms_Area() ? qobject_cast<MDImain*>(Forms_Area()->window()) : nullptr;
    return main ? new Form_setup(main->Link()) : nullptr;
}
}  // namespace

const std::vector<Form_Entry>& Form_Table() {
    static const std::vector<Form_Entry> table = [] {
        // Name, place, maker, and whether it is a dialog (every dialog is a
        // window of its own).
        std::vector<Form_Entry> t = {
            {"Form_type", Form_Place::Separate, &Make_Form<Form_type>, true},
            {"frmAbout", Form_Place::Separate, &Make_Form<frmAbout>, true},
            {"frm_Adj_Txp", Form_Place::Separate, &Make_Form<frm_Adj_Txp>},
            {"frm_5tone", Form_Place::Separate, &Make_Form<frm_5tone>},
            {"frm_option", Form_Place::Child, &Make_Form<frm_option>},
            {"frm_dtmf", Form_Place::Child, &Make_Form<frm_dtmf>},
            {"frm_2tone", Form_Place::Child, &Make_Form<frm_2tone>},
            {"frm_FM", Form_Place::Separate, &Make_Form<frm_FM>},
            {"Form_Comm_Read", Form_Place::Separate, &Make_Form<Form_Comm_Read>, true},
            {"Form_Comm_Write", Form_Place::Separate, &Make_Form<Form_Comm_Write>, true},
            {"Form_setup", Form_Place::Separate, &Make_Form_setup, true},
            {"Form_Write_PassWord", Form_Place::Separate, &Make_Form<Form_Write_PassWord>, true},
            {"frm_chann", Form_Place::Child, &Make_Form<frm_chann>},
        };
        // The whole-image save dialog outlives the window that asked for it;
        // the others open or hand over a file for it, and go with it.
        for (const File_Dialog_Member& m : File_Dialog_Members())
            t.push_back({m.name, Form_Place::Separate,
                         [&m]() -> QWidget* { return new File_Dialog(m); }, true,
                         m.action == File_Action::Image_Save});
        return t;
    }();
    return table;
}
