@implementation TRoot

@synthesize t = _t;
@synthesize f = _f;
@synthesize z = _z;
@synthesize s = _s;
@synthesize ms = _ms;
@synthesize digits = _digits;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.t = [[dict objectForKey:@"t"] boolValue];
        self.f = [[dict objectForKey:@"f"] boolValue];
        self.z = [dict objectForKey:@"z"];
        self.s = [dict objectForKey:@"s"];
        self.ms = [NSMutableString stringWithString:[dict objectForKey:@"ms"]];
        self.digits = [dict objectForKey:@"digits"];
    }
    return self;
}

@end

