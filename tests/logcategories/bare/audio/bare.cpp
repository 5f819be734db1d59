// A module that logs without its category: the check names this line.
void search()
{
    qWarning() << "Could not find audio session";
}
