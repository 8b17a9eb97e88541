// Gives the fuzz targets a precompiled header to share.
