-- What this version of the content says about itself. Publishing a new version means changing
-- this file, packing and putting the result on the CDN.
return {
  version = 1,
  greeting = "Hello from the content that came with the package.",
}
